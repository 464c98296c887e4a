/*
 * Hands out invoice counter values by incrementing the counter in a short transaction on a
 * separate session and then checking whether an invoice already carries the value.
 * DrawInvoiceCounter drives this: it refuses if the caller's session holds the write lock, opens
 * the new session, then repeats Increment and Taken until a value is free. Database errors while
 * opening the session or incrementing leave as an Exception that names the counter and the
 * company.
 */
#include "export_order/invoice_numbering.h"

#include <memory>

#include "export_order/invoice_statements.h"
#include "platform/core/exceptions.h"

namespace quelm::export_order {

namespace {

// Enough for any run of invoices numbered by hand ahead of the counter.
constexpr int kMaxDraws = 10000;

std::string CounterName(double headCompany) {
    // The cast drops the decimals that to_string prints for a double: company 1 would read
    // 1.000000.
    return "QUELM_VEN.PARAMETRO_EXPORTACAO.ULTIMO_NUMERO_INVOICE da empresa " +
           std::to_string(static_cast<long long>(headCompany));
}

[[noreturn]] void Unreachable(double headCompany, const std::string& reason) {
    throw Exception("Não foi possível obter o número da invoice (" + CounterName(headCompany) + "): " + reason);
}

// One more on the counter, committed; the value this increment produced.
int64_t Increment(sql::Session& own, double headCompany) {
    own.startTransaction();
    try {
        std::unique_ptr<sql::Statement> increment = own.prepare(InvoiceCounterIncrementSql());
        increment->bind("CODIGO_EMPRESA", Variant(headCompany));
        increment->execute();
        // This exception is caught by catch (...) below, which rolls back and passes it on with
        // its text unchanged.
        if (increment->rowsAffected() == 0) Unreachable(headCompany, "parâmetros de exportação não cadastrados");
        std::unique_ptr<sql::Statement> value = own.prepare(InvoiceCounterValueSql());
        value->bind("CODIGO_EMPRESA", Variant(headCompany));
        value->execute();
        if (!value->next()) Unreachable(headCompany, "parâmetros de exportação não cadastrados");
        const int64_t counter = value->value(0).toInt64();
        // Releases the statement before the commit, so that no open result outlives the
        // transaction.
        value.reset();
        own.commit();
        return counter;
    } catch (const EDatabaseError& error) {
        own.rollback();
        Unreachable(headCompany, error.what());
    } catch (...) {
        own.rollback();
        throw;
    }
}

bool Taken(sql::Session& own, int64_t counter, double headCompany) {
    std::unique_ptr<sql::Statement> taken = own.prepare(InvoiceNumberTakenSql());
    taken->bind("numero", Variant::int64(counter));
    taken->bind("codigo_empresa", Variant(headCompany));
    taken->execute();
    return taken->next();
}

}  // namespace

int64_t DrawInvoiceCounter(sql::Session& caller, double headCompany) {
    if (caller.holdsWriteLock())
        Unreachable(headCompany, "ORA-00054: resource busy and acquire with NOWAIT specified or timeout expired "
                                 "(a transaction of this session writes)");
    std::unique_ptr<sql::Session> session;
    try {
        session = caller.database().openSession(caller.options());
    } catch (const EDatabaseError& error) {
        Unreachable(headCompany, error.what());
    }
    for (int draw = 0; draw < kMaxDraws; ++draw) {
        const int64_t counter = Increment(*session, headCompany);
        // With the counter at 41 and an invoice 42 already present, the first pass commits 42 and
        // finds it taken, and the second returns 43.
        if (!Taken(*session, counter, headCompany)) return counter;
    }
    Unreachable(headCompany, "nenhum número livre em " + std::to_string(kMaxDraws) + " tentativas");
}

std::string InvoiceNumberText(int64_t counter, const std::string& suffix) {
    std::string number = std::to_string(counter);
    // Counter 42 with suffix "EX" gives "42/EX".
    if (!suffix.empty()) number += "/" + suffix;
    return number;
}

}  // namespace quelm::export_order
