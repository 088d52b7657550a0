// Word lists for the invented people, places and streets of the demo data.

#include "demo_model.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace demo {

namespace {

// Built on the first call and kept until the program ends, so references to the entries stay valid
// and nothing depends on the initialization order of other source files.
const std::vector<QString>& firstNames() {
    static const std::vector<QString> names = {
        u"ADEMIR"_s,   u"ALINE"_s,   u"ANDERSON"_s,  u"ANTÔNIO"_s, u"BEATRIZ"_s,   u"BENEDITO"_s, u"CARLOS"_s,
        u"CÉLIA"_s,    u"CLÁUDIO"_s, u"DANIELA"_s,   u"DIEGO"_s,   u"EDSON"_s,     u"ELAINE"_s,   u"EVERTON"_s,
        u"FABIANA"_s,  u"FÁBIO"_s,   u"FERNANDO"_s,  u"GERALDO"_s, u"GILBERTO"_s,  u"GISELE"_s,   u"HÉLIO"_s,
        u"IVONE"_s,    u"JAIR"_s,    u"JOÃO"_s,      u"JOSÉ"_s,    u"JULIANA"_s,   u"LAÉRCIO"_s,  u"LUCIANA"_s,
        u"LUIZ"_s,     u"MARCOS"_s,  u"MÁRCIA"_s,    u"MARIA"_s,   u"NELSON"_s,    u"NOEMI"_s,    u"OSVALDO"_s,
        u"PATRÍCIA"_s, u"PAULO"_s,   u"REGINALDO"_s, u"RENATA"_s,  u"ROBERTO"_s,   u"ROSANA"_s,   u"SEBASTIÃO"_s,
        u"SILVANA"_s,  u"SÉRGIO"_s,  u"TATIANE"_s,   u"VALDIR"_s,  u"VANDERLEI"_s, u"WAGNER"_s,   u"WILSON"_s};
    return names;
}

// personName draws from this list twice, so a person may carry the same surname two times.
const std::vector<QString>& surnames() {
    static const std::vector<QString> names = {
        u"ALVES"_s,    u"AMARAL"_s,    u"ANDRADE"_s,  u"ARAÚJO"_s,  u"BARBOSA"_s,    u"BATISTA"_s,  u"CAMPOS"_s,
        u"CARDOSO"_s,  u"CARVALHO"_s,  u"CASTRO"_s,   u"CORREIA"_s, u"COSTA"_s,      u"CUNHA"_s,    u"DIAS"_s,
        u"DUARTE"_s,   u"FARIAS"_s,    u"FERREIRA"_s, u"FONSECA"_s, u"FREITAS"_s,    u"GOMES"_s,    u"GONÇALVES"_s,
        u"LIMA"_s,     u"LOPES"_s,     u"MACHADO"_s,  u"MARTINS"_s, u"MEDEIROS"_s,   u"MELO"_s,     u"MENDES"_s,
        u"MIRANDA"_s,  u"MONTEIRO"_s,  u"MOREIRA"_s,  u"MOURA"_s,   u"NASCIMENTO"_s, u"NOGUEIRA"_s, u"NUNES"_s,
        u"OLIVEIRA"_s, u"PEREIRA"_s,   u"PINTO"_s,    u"PIRES"_s,   u"RAMOS"_s,      u"REIS"_s,     u"RIBEIRO"_s,
        u"ROCHA"_s,    u"RODRIGUES"_s, u"SANTOS"_s,   u"SILVA"_s,   u"SOARES"_s,     u"SOUZA"_s,    u"TEIXEIRA"_s,
        u"VIEIRA"_s};
    return names;
}

// streetAddress looks at the wording of these entries: one that contains KM or starts with PRAÇA
// or LARGO gets no house number.
const std::vector<QString>& streets() {
    static const std::vector<QString> names = {
        u"AV. DOS IPÊS"_s,     u"RUA DAS HORTÊNSIAS"_s,     u"AV. BEIRA-RIO"_s,          u"RUA DO COMÉRCIO"_s,
        u"PRAÇA DA MATRIZ"_s,  u"ESTRADA VELHA DO CERRO"_s, u"RUA JOÃO-DE-BARRO"_s,      u"AV. DAS NAÇÕES"_s,
        u"RUA DOS CANÁRIOS"_s, u"AV. SETE DE SETEMBRO"_s,   u"RUA DA ESTAÇÃO"_s,         u"TRAVESSA DOS OLEIROS"_s,
        u"AV. DO CONTORNO"_s,  u"RUA DAS PALMEIRAS"_s,      u"RODOVIA DO VALE, KM 12"_s, u"AV. DOS TRABALHADORES"_s,
        u"RUA DO MERCADO"_s,   u"LARGO DO ROSÁRIO"_s,       u"AV. DAS CEREJEIRAS"_s,     u"RUA DOS FERROVIÁRIOS"_s};
    return names;
}

// neighbourhood addresses these 28 entries by position, so inserting or moving one changes the
// name that a given index yields.
const std::vector<QString>& places() {
    static const std::vector<QString> names = {u"CENTRO"_s,
                                               u"JARDIM PRIMAVERA"_s,
                                               u"VILA ESPERANÇA"_s,
                                               u"PARQUE DAS ÁGUAS"_s,
                                               u"TERMINAL NORTE"_s,
                                               u"BAIRRO ALTO"_s,
                                               u"VILA NOVA"_s,
                                               u"JARDIM DAS FLORES"_s,
                                               u"SOL NASCENTE"_s,
                                               u"RODOVIÁRIA"_s,
                                               u"HOSPITAL REGIONAL"_s,
                                               u"DISTRITO INDUSTRIAL"_s,
                                               u"CIDADE UNIVERSITÁRIA"_s,
                                               u"TERMINAL SUL"_s,
                                               u"MORRO DO CRUZEIRO"_s,
                                               u"JARDIM BOA VISTA"_s,
                                               u"VILA OPERÁRIA"_s,
                                               u"PARQUE DOS PINHEIROS"_s,
                                               u"RECANTO VERDE"_s,
                                               u"ALTO DA COLINA"_s,
                                               u"PEDRA LILÁS"_s,
                                               u"CERRO ANIL"_s,
                                               u"VALE QUIMERA"_s,
                                               u"ÁGUAS DE AMETISTA"_s,
                                               u"PORTO SERENO"_s,
                                               u"CAMPO ALVORADA"_s,
                                               u"SERRA DO ORVALHO"_s,
                                               u"RIBEIRÃO DAS GARÇAS"_s};
    return names;
}

} // namespace

QString twoDigits(int value) {
    return zeroPad(value, 2);
}

// Pads but does not shorten: 42 with width 6 gives 000042, 12345 with width 3 stays 12345. The
// value should not be negative, since the sign would end up behind the zeros.
QString zeroPad(qint64 value, int width) {
    return QString::number(value).rightJustified(width, u'0');
}

// Takes an amount in currency units and rounds halves upwards: 0.125 becomes floor(12.5 + 0.5) =
// 13 cents. Negative halves differ from std::llround, which rounds away from zero: -0.125 gives
// -12 here and -13 there.
qint64 roundToCents(double value) {
    return static_cast<qint64>(std::floor(value * 100.0 + 0.5));
}

QString personName(DemoRandom& random) {
    QString name = random.pick(firstNames()) + u' ' + random.pick(surnames());
    // Drawn before the length test, so the generator advances even when this surname is not used.
    const QString last = random.pick(surnames());
    // The 1 is the blank before the added surname. The longest listed words give 9 + 1 + 10 + 1 +
    // 10 = 31 characters, so the limit takes effect only if longer names come into the lists.
    if (name.size() + 1 + last.size() <= 40)
        name += u' ' + last;
    return name;
}

QString streetAddress(DemoRandom& random) {
    const QString& street = random.pick(streets());
    // These places return before a house number is drawn, so they use fewer random numbers than
    // the other streets.
    if (street.contains(u"KM") || street.startsWith(u"PRAÇA") || street.startsWith(u"LARGO"))
        return street;
    return street + QStringLiteral(", ") + QString::number(random.between(10, 2400));
}

QString neighbourhood(int index) {
    const auto& list = places();
    // The remainder keeps the index inside the list: 0 gives CENTRO, 27 the last entry and 28
    // CENTRO again.
    return list[static_cast<std::size_t>(index) % list.size()];
}

} // namespace demo
