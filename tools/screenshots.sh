#!/usr/bin/env bash
# Takes the README's pictures from a fresh demo database: the menu, a monthly chart with its goal line, a detail
# grid (as the export command draws the windows) and the goals panel. Run it again whenever the windows change:
#   tools/screenshots.sh            (builds first when the program is not built yet)
set -euo pipefail
source "$(dirname "$0")/common.sh"

exe=$GI_BUILD/src/gestao-indicadores
generator=$GI_BUILD/tools/demo-db/gestao-indicadores-demo
if [ ! -x "$exe" ] || [ ! -x "$generator" ]; then
    install_packages
    build_program
fi

out=$GI_ROOT/docs/screenshots
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# a fixed span and seed, so that a rerun on an unchanged program gives the same pictures
if ! "$generator" --out "$work/demo.db" --write-ini "$work/gestao-indicadores.INI" --until 2025-12 \
    >"$work/generator.log" 2>&1; then
    cat "$work/generator.log" >&2
    exit 1
fi

mkdir -p "$out"
GI_PASSWORD=1234 GI_RANDOM_SEED=1 "$exe" export --config "$work/gestao-indicadores.INI" --user DEMO \
    --click menu1 --snapshot "$out/menu.png" \
    --window TOpe_g2_PassTransp --company 001 --set d1=01/2025 --set d2=12/2025 --click montar \
    --snapshot "$out/grafico-mensal.png" \
    --point 12/2025 --point Series2:1 --snapshot "$out/detalhe.png"
GI_PASSWORD=1234 "$exe" painel --config "$work/gestao-indicadores.INI" --user DEMO --company 001 --month 12/2025 \
    --out "$out/painel.png" 2>/dev/null

# the user guide's pictures: one window of each area, built over 2025 (docs/guia/)
guide=$GI_ROOT/docs/guia/imagens
mkdir -p "$guide"
area_shot() { # file window [options…]
    local file=$1 window=$2
    shift 2
    GI_PASSWORD=1234 GI_RANDOM_SEED=1 "$exe" export --config "$work/gestao-indicadores.INI" --user DEMO \
        --window "$window" --company 001 "$@" --click montar --snapshot "$guide/$file"
}
area_shot receita.png TRec_g2_Faturamento --set d1=01/2025 --set d2=12/2025
area_shot financas.png TFin_g2_PgtoEfetuado --set d1=01/2025 --set d2=12/2025
area_shot frota.png TFro_g2_KmPorLt --set d1=01/2025 --set d2=12/2025
area_shot pneus.png TPen_g_MediaKmMarca --set Per1=01/01/2025 --set Per2=31/12/2025
area_shot contabilidade.png TCtb_g_ResultPeriodo --set d1=12/2025
area_shot estoque.png TEst_g_ComprXConsum --set d1=01/2025 --set d2=12/2025
area_shot folha.png TFlp_g_PagtoPessoal --set "verbas=#0" --set d1=01/2025 --set d2=12/2025
echo "Gravadas: $out/menu.png, $out/grafico-mensal.png, $out/detalhe.png, $out/painel.png e as figuras de $guide"
