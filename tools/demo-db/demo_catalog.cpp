// Companies, warehouses, lines, vehicles, employees and the fixed catalogues (services, breakdown types,
// infractions, revenue sections, jobs, cost centres, vehicle bodies and chassis, materials, tyre brands).

#include "demo_model.h"

#include <QSet>

#include <cmath>

using namespace Qt::StringLiterals;

namespace demo {

namespace {

// The size multiplies the numbers of lines and vehicles, and through the vehicles the number of
// employees.
struct CompanyInfo {
    const char16_t* code;
    const char16_t* name;
    const char16_t* chart;
    double size;
};

// The position in this array matters: it is the index kWarehouses refers to, and position plus one
// is the first digit of employee and vehicle codes.
const CompanyInfo kCompanies[] = {
    {u"001", u"VIAÇÃO PEDRA LILÁS LTDA", u"001", 1.0},
    {u"002", u"EXPRESSO CERRO ANIL S/A", u"001", 0.85},
    {u"003", u"AUTO ÔNIBUS VALE QUIMERA LTDA", u"002", 1.15},
};

// company is a position in kCompanies, not a company code: 0 stands for code 001.
struct WarehouseInfo {
    const char16_t* code;
    const char16_t* name;
    int company;
};

const WarehouseInfo kWarehouses[] = {
    {u"001", u"ALMOXARIFADO CENTRAL", 0},
    {u"002", u"ALMOXARIFADO CERRO ANIL", 1},
    {u"003", u"ALMOXARIFADO VALE QUIMERA", 2},
    {u"004", u"ALMOXARIFADO OFICINA NORTE", 0},
};

// salaryCents is the middle of the range; hire varies it for each employee.
struct JobInfo {
    Role role;
    const char16_t* code;
    const char16_t* description;
    int group;
    const char16_t* costCentre;
    qint64 salaryCents;
};

// A role that is hired must have a row here, because hire uses the row it finds without testing
// for null. The cost centres have to exist in kCostCentres.
const JobInfo kJobs[] = {
    {Role::Driver, u"001", u"MOTORISTA", 2, u"1.01.01", 345000},
    {Role::Conductor, u"002", u"COBRADOR", 2, u"1.01.02", 215000},
    {Role::Inspector, u"003", u"FISCAL DE TRÁFEGO", 2, u"1.01.03", 310000},
    {Role::Mechanic, u"004", u"MECÂNICO", 3, u"1.02.01", 330000},
    {Role::Electrician, u"005", u"ELETRICISTA", 3, u"1.02.02", 340000},
    {Role::TyreFitter, u"006", u"BORRACHEIRO", 3, u"1.02.03", 240000},
    {Role::Clerk, u"007", u"AUXILIAR ADMINISTRATIVO", 1, u"2.01.01", 260000},
    {Role::Manager, u"008", u"GERENTE", 1, u"2.01.02", 950000},
};

const std::pair<const char16_t*, const char16_t*> kCostCentres[] = {
    {u"1.01.01", u"OPERAÇÃO - MOTORISTAS"},   {u"1.01.02", u"OPERAÇÃO - COBRADORES"},
    {u"1.01.03", u"OPERAÇÃO - FISCALIZAÇÃO"}, {u"1.02.01", u"MANUTENÇÃO - MECÂNICA"},
    {u"1.02.02", u"MANUTENÇÃO - ELÉTRICA"},   {u"1.02.03", u"MANUTENÇÃO - BORRACHARIA"},
    {u"2.01.01", u"ADMINISTRAÇÃO"},           {u"2.01.02", u"DIRETORIA E GERÊNCIA"},
};

const std::pair<const char16_t*, const char16_t*> kBodies[] = {
    {u"01", u"CARROCERIAS ALBATROZ"},
    {u"02", u"ENCARROÇADORA MIRANTE"},
    {u"03", u"CARROCERIAS TUCANO"},
    {u"04", u"MONTADORA ESTRELA GUIA"},
};

const std::pair<const char16_t*, const char16_t*> kChassis[] = {
    {u"01", u"RODAMAX"},
    {u"02", u"TRACTON"},
    {u"03", u"VELOCE DIESEL"},
};

// The order is also that of infractionCodes(), so moving a row changes which code a given position
// there yields.
const std::pair<const char16_t*, const char16_t*> kInfractions[] = {
    {u"01-01", u"ATRASO NA PEGADA"},
    {u"01-02", u"FALTA SEM JUSTIFICATIVA"},
    {u"01-03", u"ABANDONO DO POSTO DE TRABALHO"},
    {u"02-01", u"EXCESSO DE VELOCIDADE"},
    {u"02-02", u"AVANÇO DE SINAL VERMELHO"},
    {u"02-03", u"NÃO PARAR NO PONTO"},
    {u"02-04", u"ADIANTAMENTO DE HORÁRIO"},
    {u"02-05", u"DESVIO DE ITINERÁRIO"},
    {u"03-01", u"DESCORTESIA COM PASSAGEIRO"},
    {u"03-02", u"UNIFORME INCOMPLETO"},
    {u"03-03", u"DISCUSSÃO COM COLEGA"},
    {u"04-01", u"USO DE CELULAR AO VOLANTE"},
    {u"04-02", u"FUMAR NO VEÍCULO"},
    {u"05-01", u"DIFERENÇA NO CAIXA"},
    {u"05-02", u"CATRACA SEM REGISTRO"},
};

struct SectionInfo {
    const char16_t* code;
    const char16_t* name;
    int type;
};

const SectionInfo kSections[] = {
    {u"01", u"DINHEIRO", 0},   {u"02", u"VALE-TRANSPORTE", 2}, {u"03", u"ESTUDANTE (MEIA)", 0},
    {u"04", u"GRATUIDADE", 0}, {u"09", u"QUEBRA DE CAIXA", 1}, {u"10", u"INTEGRAÇÃO TARIFÁRIA", 3},
};

// Three letters and four digits, such as KDB-0042. Nothing here prevents a repeated plate; the
// vehicle loop redraws until it has an unused one.
QString plate(DemoRandom& random) {
    QString letters;
    for (int i = 0; i < 3; ++i)
        letters += QChar(u'A' + static_cast<char16_t>(random.below(26)));
    return letters + u'-' + zeroPad(random.between(0, 9999), 4);
}

// Makes 17 characters, the length of a vehicle identification number: the fixed prefix and 14
// drawn ones. The alphabet leaves out I, O and Q, as those numbers do.
QString chassisNumber(DemoRandom& random) {
    static const QString alphabet = u"ABCDEFGHJKLMNPRSTUVWXYZ0123456789"_s;
    QString text = u"9ZZ"_s;
    while (text.size() < 17)
        text += alphabet[static_cast<qsizetype>(random.below(static_cast<std::uint64_t>(alphabet.size())))];
    return text;
}

} // namespace

int Model::scaled(double base, int minimum) const {
    return std::max(minimum, static_cast<int>(std::floor(base * scale + 0.5)));
}

// The last text of a row holds group codes from materials(), separated by spaces, so a renamed
// material group has to be changed here as well. The letter is N for repairs, R for revisions and
// T for recurring jobs such as oil changes.
const std::vector<ServiceInfo>& services() {
    // Built at the first call and kept until the program ends, so the pointers that service()
    // gives out stay valid.
    static const std::vector<ServiceInfo> list = {
        {u"001", u"01", u"01", u"TROCA DE PASTILHAS DE FREIO", u'N', u"02-01"},
        {u"002", u"01", u"01", u"REGULAGEM DE FREIOS", u'N', u"02-01"},
        {u"003", u"01", u"02", u"TROCA DE EMBREAGEM", u'N', u"02-02"},
        {u"004", u"01", u"02", u"REPARO NO CÂMBIO", u'N', u"02-02"},
        {u"005", u"01", u"03", u"TROCA DE CORREIA DO ALTERNADOR", u'N', u"05-01"},
        {u"006", u"01", u"03", u"REPARO NO SISTEMA DE ARREFECIMENTO", u'N', u"05-01"},
        {u"007", u"01", u"03", u"TROCA DE MANGUEIRAS", u'N', u"05-01"},
        {u"008", u"01", u"04", u"REPARO NA SUSPENSÃO", u'N', u"03-01"},
        {u"009", u"01", u"04", u"TROCA DE AMORTECEDORES", u'N', u"03-01"},
        {u"010", u"02", u"01", u"REPARO ELÉTRICO GERAL", u'N', u"04-01 04-02"},
        {u"011", u"02", u"01", u"TROCA DE BATERIA", u'N', u"04-01"},
        {u"012", u"02", u"02", u"REPARO NO MOTOR DE PARTIDA", u'N', u"04-01"},
        {u"013", u"03", u"01", u"REPARO NAS PORTAS", u'N', u"06-01"},
        {u"014", u"02", u"03", u"REPARO NO AR-CONDICIONADO", u'N', u"06-02"},
        {u"015", u"03", u"01", u"FUNILARIA LATERAL", u'N', u"06-01"},
        {u"016", u"03", u"02", u"TROCA DE VIDRO", u'N', u"06-01"},
        {u"017", u"03", u"02", u"PINTURA PARCIAL", u'N', u"09-01"},
        {u"018", u"04", u"01", u"TROCA DE PNEU", u'N', u"07-01"},
        {u"019", u"04", u"01", u"CONSERTO DE PNEU", u'N', u"07-01"},
        {u"020", u"02", u"04", u"REPARO NO VALIDADOR", u'N', u"08-01"},
        {u"021", u"05", u"01", u"REVISÃO DE 10.000 KM", u'R', u"01-01 01-02"},
        {u"022", u"05", u"01", u"REVISÃO DE 30.000 KM", u'R', u"01-01 01-02 02-01"},
        {u"023", u"05", u"01", u"REVISÃO DE 60.000 KM", u'R', u"01-01 01-02 02-02 05-02"},
        {u"024", u"05", u"01", u"REVISÃO GERAL ANUAL", u'R', u"01-01 03-02 04-02"},
        {u"025", u"05", u"02", u"TROCA DE ÓLEO DO MOTOR", u'T', u"01-02"},
        {u"026", u"05", u"02", u"TROCA DE FILTRO DE ÓLEO", u'T', u"01-01"},
        {u"027", u"05", u"02", u"TROCA DE FILTRO DE AR", u'T', u"01-01"},
        {u"028", u"05", u"02", u"TROCA DE FILTRO DE COMBUSTÍVEL", u'T', u"01-01"},
        {u"029", u"05", u"03", u"LUBRIFICAÇÃO DO CHASSI", u'T', u"01-02"},
        {u"030", u"05", u"03", u"LAVAGEM DO MOTOR", u'T', u"09-01"},
        {u"031", u"02", u"05", u"AFERIÇÃO DO TACÓGRAFO", u'T', u""},
        {u"032", u"04", u"02", u"CALIBRAGEM DE PNEUS", u'T', u""},
    };
    return list;
}

// Searches the list from the start and returns null for an unknown code. The pointer belongs to
// the list and must not be deleted.
const ServiceInfo* service(const QString& code) {
    for (const ServiceInfo& s : services())
        if (code == QStringView(s.code))
            return &s;
    return nullptr;
}

// The last text names codes of services(), as 019 and 018 for a flat tyre, so the two lists have
// to be renumbered together.
const std::vector<BreakdownInfo>& breakdowns() {
    static const std::vector<BreakdownInfo> list = {
        {u"001", u"PNEU FURADO", 14, u"019 018"},
        {u"002", u"SUPERAQUECIMENTO DO MOTOR", 9, u"006 007 005"},
        {u"003", u"FALHA ELÉTRICA", 12, u"010 012"},
        {u"004", u"FALHA NOS FREIOS", 10, u"001 002"},
        {u"005", u"PORTA NÃO FECHA", 11, u"013"},
        {u"006", u"EMBREAGEM PATINANDO", 5, u"003"},
        {u"007", u"CÂMBIO TRAVADO", 4, u"004"},
        {u"008", u"QUEBRA NA SUSPENSÃO", 6, u"008 009"},
        {u"009", u"AR-CONDICIONADO INOPERANTE", 7, u"014"},
        {u"010", u"VAZAMENTO DE ÓLEO", 5, u"007 025"},
        {u"011", u"BATERIA DESCARREGADA", 6, u"011"},
        {u"012", u"VALIDADOR COM DEFEITO", 6, u"020"},
        {u"013", u"VIDRO QUEBRADO", 3, u"016"},
        {u"014", u"PANE SECA", 1, u""},
        {u"015", u"MANGUEIRA ROMPIDA", 4, u"007"},
        // reasons of suppressed trips that are not breakdowns
        {u"016", u"FALTA DE MOTORISTA", 0, u""},
        {u"017", u"INTERDIÇÃO DA VIA", 0, u""},
    };
    return list;
}

// Taken from kInfractions, the source of the RECINFRA rows too, so a code picked from this list is
// found in that table.
const std::vector<QString>& infractionCodes() {
    static const std::vector<QString> list = [] {
        std::vector<QString> codes;
        for (const auto& infraction : kInfractions)
            codes.push_back(QString::fromUtf16(infraction.first));
        return codes;
    }();
    return list;
}

const std::vector<TyreBrand>& tyreBrands() {
    static const std::vector<TyreBrand> list = {
        {u"01", u"RODAFORTE", 68000}, {u"02", u"TRAKMAX", 59000},  {u"03", u"VIAPRIMA", 52000},
        {u"04", u"DURASUL", 45000},   {u"05", u"PAMPEIRO", 38000},
    };
    return list;
}

// Turns the groups into a flat list, with an item marked by a star becoming three materials, one
// per maker. Code, price and reorder level are settled at the first call and do not depend on the
// scale of the model.
const std::vector<Material>& materials() {
    struct Group {
        const char16_t* code;
        std::vector<std::pair<const char16_t*, double>> items; // "*": one item per chassis maker
    };
    static const std::vector<Group> groups = {
        {u"01-01",
         {{u"FILTRO DE ÓLEO DO MOTOR *", 85},
          {u"FILTRO DE AR PRIMÁRIO *", 210},
          {u"FILTRO DE AR SECUNDÁRIO *", 140},
          {u"FILTRO DE COMBUSTÍVEL *", 95},
          {u"FILTRO SEPARADOR DE ÁGUA *", 160},
          {u"FILTRO DO AR-CONDICIONADO", 120},
          {u"FILTRO SECADOR DE AR", 280}}},
        {u"01-02",
         {{u"ÓLEO DE MOTOR 15W40 (L)", 28},
          {u"ÓLEO DE CÂMBIO 80W90 (L)", 35},
          {u"ÓLEO DE DIFERENCIAL 85W140 (L)", 38},
          {u"FLUIDO DE FREIO DOT 4 (L)", 45},
          {u"ADITIVO DE RADIADOR (L)", 22},
          {u"GRAXA DE CHASSI (KG)", 32},
          {u"AGENTE REDUTOR ARLA 32 (L)", 4}}},
        {u"02-01",
         {{u"PASTILHA DE FREIO DIANTEIRA *", 420},
          {u"LONA DE FREIO TRASEIRA *", 380},
          {u"TAMBOR DE FREIO *", 950},
          {u"CUÍCA DE FREIO", 520},
          {u"REPARO DA VÁLVULA DE FREIO", 180},
          {u"CATRACA DE FREIO AUTOMÁTICA", 390}}},
        {u"02-02",
         {{u"DISCO DE EMBREAGEM *", 1450},
          {u"PLATÔ DE EMBREAGEM *", 2300},
          {u"ROLAMENTO DE EMBREAGEM", 310},
          {u"CRUZETA DO CARDÃ", 260},
          {u"SINCRONIZADOR DO CÂMBIO", 880}}},
        {u"03-01",
         {{u"AMORTECEDOR DIANTEIRO *", 690},
          {u"AMORTECEDOR TRASEIRO *", 720},
          {u"BOLSA DE AR DA SUSPENSÃO", 980},
          {u"BUCHA DA BARRA ESTABILIZADORA", 85},
          {u"FEIXE DE MOLAS", 1900},
          {u"VÁLVULA NIVELADORA", 640}}},
        {u"03-02",
         {{u"TERMINAL DE DIREÇÃO", 210},
          {u"BARRA DE DIREÇÃO", 780},
          {u"BOMBA HIDRÁULICA DA DIREÇÃO *", 2400},
          {u"CAIXA DE DIREÇÃO RECONDICIONADA", 5200}}},
        {u"04-01",
         {{u"BATERIA 150 AH", 1350},
          {u"ALTERNADOR *", 2900},
          {u"MOTOR DE PARTIDA *", 2600},
          {u"RELÉ AUXILIAR 24V", 45},
          {u"FUSÍVEL LÂMINA 20A", 3},
          {u"CHICOTE ELÉTRICO DA PORTA", 360},
          {u"SENSOR DE TEMPERATURA", 150}}},
        {u"04-02",
         {{u"LÂMPADA DO FAROL H7 24V", 38},
          {u"LANTERNA TRASEIRA", 240},
          {u"PAINEL DE LED DO ITINERÁRIO", 3100},
          {u"LUMINÁRIA INTERNA LED", 190},
          {u"FAROL PRINCIPAL", 680}}},
        {u"05-01",
         {{u"RADIADOR *", 3800},
          {u"MANGUEIRA SUPERIOR DO RADIADOR", 140},
          {u"MANGUEIRA INFERIOR DO RADIADOR", 150},
          {u"BOMBA D'ÁGUA *", 890},
          {u"CORREIA POLI-V", 120},
          {u"VÁLVULA TERMOSTÁTICA", 160}}},
        {u"05-02",
         {{u"JUNTA DO CABEÇOTE *", 420},
          {u"JOGO DE ANÉIS DO PISTÃO *", 760},
          {u"BRONZINA DE BIELA", 310},
          {u"BICO INJETOR *", 1650},
          {u"TURBINA RECONDICIONADA", 4300}}},
        {u"06-01",
         {{u"VIDRO LATERAL", 380},
          {u"PARA-BRISA", 2400},
          {u"ESPELHO RETROVISOR EXTERNO", 290},
          {u"PARA-CHOQUE DIANTEIRO", 1600},
          {u"BORRACHA DA PORTA", 95},
          {u"ASSENTO DE PASSAGEIRO", 520},
          {u"BALAÚSTRE", 140},
          {u"CAMPAINHA", 35}}},
        {u"06-02",
         {{u"COMPRESSOR DO AR-CONDICIONADO", 5400},
          {u"GÁS REFRIGERANTE R134A (KG)", 90},
          {u"FILTRO SECADOR DO AR-CONDICIONADO", 210},
          {u"MOTOR DO VENTILADOR", 780}}},
        {u"07-01",
         {{u"CÂMARA DE AR 1000X20", 160},
          {u"PROTETOR DE CÂMARA", 45},
          {u"VÁLVULA DE PNEU", 12},
          {u"MANCHÃO DE REPARO", 18},
          {u"BICO DE CALIBRAGEM", 9}}},
        {u"08-01",
         {{u"VALIDADOR ELETRÔNICO", 3600},
          {u"CATRACA ELETRÔNICA", 2900},
          {u"BOBINA DE PAPEL TÉRMICO", 6},
          {u"LEITOR DE CARTÃO", 1200}}},
        {u"09-01",
         {{u"ESTOPA (KG)", 14},
          {u"DETERGENTE AUTOMOTIVO (L)", 11},
          {u"DESENGRAXANTE (L)", 16},
          {u"LUVA DE PROTEÇÃO (PAR)", 8},
          {u"PANO DE LIMPEZA", 5},
          {u"ÁLCOOL ISOPROPÍLICO (L)", 24}}},
    };
    static const std::vector<Material> list = [] {
        std::vector<Material> result;
        // An item makes four kinds of draw in a fixed order: number, price, reorder level,
        // discontinued. One inserted in the middle therefore changes the values of the materials
        // after it.
        DemoRandom random(0x4D4154); // the catalogue is the same for every seed
        // Short forms of the names in kChassis, in the same order.
        static const QStringList makers = {u"RODAMAX"_s, u"TRACTON"_s, u"VELOCE"_s};
        for (const Group& group : groups) {
            // Counts materials, not items, and starts again in each group. The five starred
            // filters of 01-01 take 0001 to 0015, so the first filter without a star is
            // 01-01-0016.
            int sequence = 0;
            for (const auto& [name, price] : group.items) {
                const QString base = QString::fromUtf16(name);
                const bool perMaker = base.endsWith(u'*');
                // Cutting off the star leaves the space before it, so the maker's name can be
                // appended directly.
                const QStringList variants = perMaker
                                                 ? QStringList{base.chopped(1) + makers[0], base.chopped(1) + makers[1],
                                                               base.chopped(1) + makers[2]}
                                                 : QStringList{base};
                for (qsizetype v = 0; v < variants.size(); ++v) {
                    Material m;
                    m.code = QString::fromUtf16(group.code) + u'-' + zeroPad(++sequence, 4);
                    m.description = variants[v];
                    // Gives ROD-004217 for a maker's part and REF-004217 for a general one.
                    m.original =
                        (perMaker ? makers[v].left(3) : u"REF"_s) + u'-' + zeroPad(random.between(0, 999999), 6);
                    // Each variant gets its own price within ten percent of the listed one: 85
                    // becomes something from 7650 to 9350 cents.
                    m.priceCents = roundToCents(price * random.uniform(0.9, 1.1));
                    // Goods sold by the litre or kilogram are counted with three decimals, the
                    // others in whole pieces.
                    m.decimals = base.contains(u"(L)") || base.contains(u"(KG)") ? 3 : 0;
                    const double p = price;
                    // The dearer a part, the fewer are kept: a filter at 85 is reordered at 10 to
                    // 20 pieces, a radiator at 3800 at 1 or 2. The listed price decides, not the
                    // drawn one, so the variants of an item share a bracket. Litres and kilograms
                    // take the first branch whatever they cost.
                    const qint64 units = m.decimals == 3 ? random.between(60, 240)
                                         : p < 20        ? random.between(30, 60)
                                         : p < 100       ? random.between(10, 20)
                                         : p < 500       ? random.between(4, 8)
                                         : p < 2000      ? random.between(2, 4)
                                                         : random.between(1, 2);
                    // Stored in thousandths, so 15 pieces are 15000 and both kinds of material
                    // share one integer scale.
                    m.reorderUnits = units * 1000;
                    m.discontinued = random.chance(0.05);
                    result.push_back(m);
                }
            }
        }
        return result;
    }();
    return list;
}

// Writes the fixed tables first, then builds one CompanyModel after another, writing its lines,
// employees and vehicles as they are made. The companies are appended to the model, so it must
// hold none yet: index is expected to equal the position in model.companies.
void writeCatalogues(Model& model, DemoSink& sink) {
    {
        TableWriter companies(sink, u"CTBEMPR2"_s, {u"E_CO"_s, u"E_NO"_s, u"E_PCO"_s});
        for (const CompanyInfo& info : kCompanies)
            companies.add(
                {QString::fromUtf16(info.code), QString::fromUtf16(info.name), QString::fromUtf16(info.chart)});
    }
    {
        TableWriter warehouses(sink, u"ESTALMOX"_s, {u"A_CO"_s, u"A_NO"_s});
        for (const WarehouseInfo& info : kWarehouses)
            warehouses.add({QString::fromUtf16(info.code), QString::fromUtf16(info.name)});
    }
    {
        TableWriter sections(sink, u"RECSECAO"_s, {u"S_COD"_s, u"S_DES"_s, u"S_TIP"_s});
        for (const SectionInfo& s : kSections)
            sections.add({QString::fromUtf16(s.code), QString::fromUtf16(s.name), qint64{s.type}});
    }
    {
        TableWriter infractions(sink, u"RECINFRA"_s, {u"I_CO"_s, u"I_DE"_s});
        for (const auto& [code, description] : kInfractions)
            infractions.add({QString::fromUtf16(code), QString::fromUtf16(description)});
    }
    {
        TableWriter jobs(sink, u"FOLFUNCA"_s, {u"F_EM"_s, u"F_CO"_s, u"F_DE"_s, u"F_GR"_s});
        // Jobs are written once, under company 001, though employees of the other companies carry
        // the same codes. Bodies, chassis and breakdown types are handled alike, so these tables
        // are to be searched by code, not by the employee's or vehicle's company.
        for (const JobInfo& job : kJobs)
            jobs.add({u"001"_s, QString::fromUtf16(job.code), QString::fromUtf16(job.description), qint64{job.group}});
    }
    {
        TableWriter centres(sink, u"FOLCCUST"_s, {u"C_CO"_s, u"C_DE"_s});
        for (const auto& [code, description] : kCostCentres)
            centres.add({QString::fromUtf16(code), QString::fromUtf16(description)});
    }
    {
        TableWriter bodies(sink, u"MANCARCE"_s, {u"A_EM"_s, u"A_CO"_s, u"A_MA"_s});
        for (const auto& [code, name] : kBodies)
            bodies.add({u"001"_s, QString::fromUtf16(code), QString::fromUtf16(name)});
        TableWriter chassis(sink, u"MANCHASS"_s, {u"C_EM"_s, u"C_CO"_s, u"C_DE"_s});
        for (const auto& [code, name] : kChassis)
            chassis.add({u"001"_s, QString::fromUtf16(code), QString::fromUtf16(name)});
    }
    {
        TableWriter list(sink, u"MANSERVI"_s, {u"S_SET"_s, u"S_GRU"_s, u"S_COD"_s, u"S_DE1"_s, u"S_TIP"_s});
        for (const ServiceInfo& s : services())
            list.add({QString::fromUtf16(s.sector), QString::fromUtf16(s.group), QString::fromUtf16(s.code),
                      QString::fromUtf16(s.description), QString(QChar(s.type))});
        TableWriter types(sink, u"MANPANE"_s, {u"P_EM"_s, u"P_CO"_s, u"P_DE"_s});
        for (const BreakdownInfo& b : breakdowns())
            types.add({u"001"_s, QString::fromUtf16(b.code), QString::fromUtf16(b.description)});
    }
    {
        TableWriter list(sink, u"ESTMATER"_s, {u"M_CO"_s, u"M_DE"_s, u"M_OR"_s});
        for (const Material& m : materials())
            list.add({m.code, m.description, m.original});
        TableWriter brands(sink, u"PNEMARCA"_s, {u"M_CO"_s, u"M_DE"_s});
        for (const TyreBrand& b : tyreBrands())
            brands.add({QString::fromUtf16(b.code), QString::fromUtf16(b.name)});
    }

    // These three writers stay open over the whole company loop because the companies add to them
    // in turn.
    TableWriter lines(sink, u"RECLINHA"_s, {u"L_EMP"_s, u"L_COD"_s, u"L_PRE"_s, u"L_DES"_s, u"L_LIS"_s, u"L_ORG"_s});
    TableWriter people(sink, u"FOLFUNCI"_s, {u"FP_EMP"_s, u"FP_COD"_s, u"FP_NOM"_s, u"FP_CON"_s, u"FP_FUN"_s});
    TableWriter vehicles(sink, u"MANCARRO"_s,
                         {u"C_EMP"_s, u"C_COD"_s, u"C_PLA"_s, u"C_LOT"_s, u"C_CNU"_s, u"C_CFA"_s, u"C_CMO"_s,
                          u"C_CON"_s, u"C_AMA"_s, u"C_CMA"_s, u"C_MCA"_s, u"C_TFO"_s});
    // Shared by the companies, so a plate is unique in the whole fleet and not just within one of
    // them.
    QSet<QString> plates;
    const int lastYear = model.span.last.year();
    for (int c = 0; c < static_cast<int>(std::size(kCompanies)); ++c) {
        const CompanyInfo& info = kCompanies[c];
        CompanyModel company;
        company.index = c;
        company.code = QString::fromUtf16(info.code);
        company.name = QString::fromUtf16(info.name);
        company.chart = QString::fromUtf16(info.chart);
        company.size = info.size;
        // Keeps the order of kWarehouses: company 0 gets 001 and then 004.
        for (const WarehouseInfo& w : kWarehouses)
            if (w.company == c)
                company.warehouses.push_back(QString::fromUtf16(w.code));
        // Lines, employees and vehicles draw from this one stream in that order, so one more line
        // changes the people and vehicles that follow.
        DemoRandom random = model.random.stream(u"catalogue"_s, static_cast<std::uint64_t>(c));

        // Lines: every fourth code (002, 006, …) is intermunicipal in every company, so the line-type test of the
        // operational statistics finds lines of both kinds; the last codes are out of service.
        const int running = model.scaled(120 * info.size, 2);
        const int lineCount = std::min(model.scaled(40 * info.size, 2), running);
        // Has no minimum, so a small scale leaves no retired lines at all.
        const int retiredLines = static_cast<int>(std::floor(2 * model.scale * info.size + 0.5));
        for (int i = 0; i < lineCount + retiredLines; ++i) {
            Line line;
            line.code = zeroPad(i + 1, 3);
            line.intermunicipal = i % 4 == 1;
            line.inService = i < lineCount;
            line.controlled = i % 3 == 0;
            line.demand = random.bell(0.85, 1.15);
            // Adds 0, 5 or 10 cents.
            line.fareOffsetCents = random.between(0, 2) * 5;
            const QString official = line.intermunicipal ? u"E-"_s + zeroPad(random.between(1000, 9999), 4)
                                                         : u"M-"_s + zeroPad(random.between(100, 999), 3);
            // Intermunicipal lines take both ends from indexes 20 to 27, three places apart, so
            // the two differ: i = 1 in company 0 gives 21 and 24.
            const QString description =
                line.intermunicipal ? neighbourhood(20 + (i + c) % 8) + u" / "_s + neighbourhood(20 + (i + c + 3) % 8)
                                    : neighbourhood(i * 3 + c) + u" / "_s + neighbourhood((i * 3 + c + 7) % 20);
            lines.add({company.code, line.code, official, description, qint64{line.inService ? 0 : 1},
                       line.intermunicipal ? u"Estado (DER)"_s : u"Autarquia Municipal (AMTU)"_s});
            // Lines in service come first, which the vehicles rely on: their line is an index
            // below lineCount.
            company.lines.push_back(line);
        }

        // Employees: registrations are six digits, the first one the company's.
        const auto hire = [&](Role role, int count) {
            const JobInfo* job = nullptr;
            for (const JobInfo& j : kJobs)
                if (j.role == role)
                    job = &j;
            for (int i = 0; i < count; ++i) {
                Employee e;
                // The 43rd employee of the second company gets 2 * 100000 + 42 + 1 = 200043. The
                // first digit holds as long as a company has fewer than 100000 employees.
                e.code = zeroPad((c + 1) * 100000 + static_cast<qint64>(company.employees.size()) + 1, 6);
                e.name = personName(random);
                e.role = role;
                e.job = QString::fromUtf16(job->code);
                e.costCentre = QString::fromUtf16(job->costCentre);
                // The salary goes from cents to currency units and back: 345000 cents vary between
                // 3174.00 and 3726.00.
                e.salaryCents = roundToCents(static_cast<double>(job->salaryCents) / 100.0 * random.bell(0.92, 1.08));
                // Read before the push_back below, so it is the position the employee is about to
                // get. The lists keep positions because pointers would break when the vector
                // grows.
                const int index = static_cast<int>(company.employees.size());
                if (role == Role::Driver)
                    company.drivers.push_back(index);
                else if (role == Role::Conductor)
                    company.conductors.push_back(index);
                else
                    company.staff.push_back(index);
                // The letter goes only into the table. An employee marked F stays in the lists
                // above and can still be given a vehicle.
                people.add({company.code, e.code, e.name, random.chance(0.03) ? u"F"_s : u"A"_s, e.job});
                company.employees.push_back(e);
            }
        };
        // With 120 running vehicles this makes 163 drivers and, on the next line, 127 conductors.
        // Both numbers exceed the running fleet at any scale, so no two running vehicles share a
        // driver or conductor.
        hire(Role::Driver, static_cast<int>(std::lround(running * 1.35)) + 1);
        hire(Role::Conductor, static_cast<int>(std::lround(running * 1.05)) + 1);
        // At a small scale the rounding would give zero; the minimum keeps every trade present.
        hire(Role::Inspector, std::max(1, static_cast<int>(std::lround(running / 20.0))));
        hire(Role::Mechanic, std::max(1, static_cast<int>(std::lround(running * 0.12))));
        hire(Role::Electrician, std::max(1, static_cast<int>(std::lround(running * 0.03))));
        hire(Role::TyreFitter, std::max(1, static_cast<int>(std::lround(running * 0.02))));
        hire(Role::Clerk, std::max(2, static_cast<int>(std::lround(running * 0.12))));
        hire(Role::Manager, 2);

        // Vehicles: fleet numbers of five digits, the first one the company's; the running fleet serves the
        // lines in service, then a few support vehicles (at least one, so that every kind of service is in the
        // fleet at any scale) and a few retired ones.
        const int support = std::max(1, static_cast<int>(std::floor(4 * model.scale * info.size + 0.5)));
        const int retired = static_cast<int>(std::floor(5 * model.scale * info.size + 0.5));
        // The position decides the role of a vehicle. For the first company at scale 1, 0 to 119
        // run, 120 to 123 are support and 124 to 128 are retired, with codes 10001 to 10129.
        for (int j = 0; j < running + support + retired; ++j) {
            Vehicle v;
            v.code = QString::number((c + 1) * 10000 + j + 1);
            // Repeats the draw on a clash, so the number of draws is not fixed.
            do {
                v.plate = plate(random);
            } while (plates.contains(v.plate));
            plates.insert(v.plate);
            v.runs = j < running;
            v.active = j < running + support;
            // Deals the lines out in turn: with 40 lines, vehicles 0, 40 and 80 share the first.
            // Support and retired vehicles get an index too, though they do not run.
            v.line = j % lineCount;
            // 0 is an intermunicipal vehicle, 1 a municipal one and 2 one that does not run. The
            // first test has to stay first, or a support vehicle would take the kind of its line.
            v.kind = !v.runs ? 2 : company.lines[static_cast<std::size_t>(v.line)].intermunicipal ? 0 : 1;
            // Active vehicles are up to 14 years old, retired ones 14 to 20. Consumption, failures
            // and odometer below all follow from this age.
            const int age =
                v.active ? static_cast<int>(std::lround(random.bell(0, 14))) : static_cast<int>(random.between(14, 20));
            v.yearMade = lastYear - age;
            // The model year is the year made or the one after it, so it can lie beyond the last
            // year of the span.
            const int yearModel = v.yearMade + (random.chance(0.4) ? 1 : 0);
            // Out of ten consecutive vehicles five get 1, three get 2 and two get 3.
            v.shift = j % 10 < 5 ? 1 : j % 10 < 8 ? 2 : 3;
            const double base = v.kind == 0 ? random.uniform(2.6, 3.05) : random.uniform(2.05, 2.7);
            // A ten-year-old vehicle with a base of 2.8 comes to 2.65; the limits keep old
            // vehicles from dropping under 1.95.
            v.kmPerLitre = std::clamp(base - 0.015 * age, 1.95, 3.1);
            // Age 10 gives 4300 plus or minus 500. At age 20 the formula gives 1600 to 2600, and
            // the lower limit lifts that to at least 2500.
            v.kmBetweenFailures = std::clamp(6500.0 - 220.0 * age + random.uniform(-500, 500), 2500.0, 7500.0);
            // About 78000 for each year of age: three years make 239000 to 294000.
            v.odometer = static_cast<qint64>(age) * 78000 + random.between(5000, 60000);
            // The next multiple of 10000 strictly above the odometer: 243700 gives 250000, and
            // exactly 250000 gives 260000.
            v.nextRevision = (v.odometer / 10000 + 1) * 10000;
            // Goes round the list when there are more vehicles than drivers. The value is a
            // position in company.employees, not a registration.
            if (!company.drivers.empty())
                v.driver = company.drivers[static_cast<std::size_t>(j) % company.drivers.size()];
            if (!company.conductors.empty())
                v.conductor = company.conductors[static_cast<std::size_t>(j) % company.conductors.size()];
            // Code and name of the body are written from this one row, so they agree with each
            // other and with MANCARCE.
            const auto& body = kBodies[random.below(std::size(kBodies))];
            const auto& chassis = kChassis[random.below(std::size(kChassis))];
            // Groups the fleet in twenties: positions 0 to 19 get 01, 20 to 39 get 02.
            vehicles.add({company.code, v.code, v.plate, twoDigits(1 + j / 20), chassisNumber(random),
                          QString::number(v.yearMade), QString::number(yearModel), v.active ? u"A"_s : u"B"_s,
                          QString::fromUtf16(body.first), QString::fromUtf16(chassis.first),
                          QString::fromUtf16(body.second), qint64{v.kind}});
            company.vehicles.push_back(v);
        }
        // The move empties the local company, so this comes last; the positions kept in its lists
        // and vehicles remain valid because they are indexes.
        model.companies.push_back(std::move(company));
    }
}

} // namespace demo
