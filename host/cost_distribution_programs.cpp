// Programs of the host's accounting and management packages that the cost
// distribution of purchase items calls:
//  - QUELM_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(codigo_conta_contabil): 1 when
//    some ledger account has it as CODIGO_CONTA_PAI (it is not a leaf), else 0.
//  - QUELM_GER.PKG_TABELA_RATEIO_ITEM.INCLUIR_DISTRIBUICAO_COMPRA(
//    P_ID_TABELA_RATEIO, P_ID_ITEM_COMPRA): the purchase item's distribution
//    lines written from the table, replacing the lines it had: one line per
//    share of the table (in the order of its ids) with the share's account,
//    cost object and PERCENTUAL of the item's VALOR_TOTAL rounded to cents
//    (halves away from zero); the last line takes what the others leave of
//    the value. A table without shares, or an unknown item, writes nothing
//    (the item keeps no line). No commit of its own.
#include <cmath>
#include <cstdint>

#include "host/host_programs.h"
#include "host/program_support.h"

namespace quelm::host {

namespace {

Variant hasChildAccounts(sql::Session& session, std::vector<Variant>& args) {
    requireArgumentCount(args, 1, "POSSUI_FILHOS");
    if (args[0].isNull()) return Variant(0);
    const Variant children = queryValue(
        session, "SELECT COUNT(*) FROM QUELM_FIS.CONTA_CONTABIL WHERE CODIGO_CONTA_PAI = :CONTA",
        {{"CONTA", args[0]}});
    return Variant(children.toDouble() > 0 ? 1 : 0);
}

struct Share {
    Variant account, costObject;
    double percent = 0;
};

Variant includePurchaseDistribution(sql::Session& session, std::vector<Variant>& args) {
    requireArgumentCount(args, 2, "INCLUIR_DISTRIBUICAO_COMPRA");
    const Variant& table = args[0];
    const Variant& item = args[1];
    const Variant total = queryValue(
        session, "SELECT NVL(VALOR_TOTAL, 0) FROM QUELM_MAT.ITEM_COMPRA WHERE ID_ITEM_COMPRA = :ITEM",
        {{"ITEM", item}});
    if (total.isNull()) return Variant::null();

    std::vector<Share> shares;
    {
        auto statement = session.prepare(
            "SELECT CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO, PERCENTUAL FROM QUELM_GER.TABELA_RATEIO_ITEM "
            "WHERE ID_TABELA_RATEIO = :TABELA ORDER BY ID_TABELA_RATEIO_ITEM");
        statement->bind("TABELA", table);
        statement->execute();
        while (statement->next())
            shares.push_back({statement->value(0), statement->value(1), statement->value(2).toDouble()});
    }
    if (shares.empty()) return Variant::null();

    session.execute("DELETE FROM QUELM_MAT.ITEM_COMPRA_CUSTO WHERE ID_ITEM_COMPRA = :ITEM", {{"ITEM", item}});
    const int64_t totalCents = std::llround(total.toDouble() * 100);
    int64_t written = 0;
    for (size_t i = 0; i < shares.size(); ++i) {
        const bool last = i + 1 == shares.size();
        const int64_t cents =
            last ? totalCents - written : static_cast<int64_t>(std::round(totalCents * shares[i].percent / 100));
        written += cents;
        session.execute(
            "INSERT INTO QUELM_MAT.ITEM_COMPRA_CUSTO (ID_ITEM_COMPRA_CUSTO, ID_ITEM_COMPRA, CODIGO_EMPENHO, "
            "CODIGO_OBJETO_CUSTO, VALOR) VALUES (QUELM_MAT.SQ_ITEM_COMPRA_CUSTO.NEXTVAL, :ITEM, :EMPENHO, :OBJETO, "
            ":VALOR)",
            {{"ITEM", item},
             {"EMPENHO", shares[i].account},
             {"OBJETO", shares[i].costObject},
             {"VALOR", Variant(static_cast<double>(cents) / 100)}});
    }
    return Variant::null();
}

}  // namespace

void registerCostDistributionPrograms() {
    sql::registerHostProgram("QUELM_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS",
                             functionProgram(hasChildAccounts, sql::ColumnType::Integer));
    sql::registerHostProgram("QUELM_GER.PKG_TABELA_RATEIO_ITEM.INCLUIR_DISTRIBUICAO_COMPRA",
                             procedureProgram(includePurchaseDistribution));
}

}  // namespace quelm::host
