#include "host/schema_upgrade.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <optional>
#include <ostream>
#include <string>
#include <thread>

#include "host/schema.h"
#include "platform/core/exceptions.h"
#include "platform/sql/table_references.h"

namespace quelm::host {

namespace {

using Clock = std::chrono::steady_clock;

// How long the upgrade waits for another writer of the file (another
// process upgrading it, most likely) before it gives up for this opening.
constexpr int kWaitForTheFileMs = 60000;

// The test hook of QUELM_SCHEMA_UPGRADE_FAULT (schema_upgrade.h).
struct UpgradeFault {
    bool killWhenCommitted = false;
    long pauseMilliseconds = 0;

    static UpgradeFault fromEnvironment() {
        UpgradeFault fault;
        const char* value = std::getenv("QUELM_SCHEMA_UPGRADE_FAULT");
        if (!value) return fault;
        const std::string text = value;
        fault.killWhenCommitted = text == "kill=committed";
        if (text.rfind("pause=", 0) == 0) fault.pauseMilliseconds = std::strtol(text.c_str() + 6, nullptr, 10);
        return fault;
    }
};

void writeOrphan(std::ostream& report, const sql::OrphanRow& orphan) {
    report << "quelm-host: kept a row whose parent is missing: " << orphan.reference.table << " " << orphan.key
           << " names " << orphan.reference.parent << " " << orphan.value << "\n";
}

// What the process that does the work tells the user while it works: that
// it starts, before anything changes, then how far it is, now and then.
class UpgradeNotices {
public:
    UpgradeNotices(std::ostream& report, const std::string& file, std::chrono::milliseconds every)
        : report_(report), file_(file), every_(every) {}

    // A file that has its references (one of the version before, given only
    // the new mark here) is not told about: its work is small.
    sql::ReferencesWork work(const UpgradeFault& fault, bool referencesMissing) {
        sql::ReferencesWork work;
        work.starting = [this, fault, referencesMissing] {
            if (referencesMissing)
                report_ << "quelm-host: " << file_
                    << " was made without the references between its tables: adding them and the indexes of their "
                       "columns\n"
                    << std::flush;
            if (referencesMissing) lastTold_ = Clock::now();
            if (fault.pauseMilliseconds > 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(fault.pauseMilliseconds));
        };
        work.progress = [this](double done) {
            const Clock::time_point now = Clock::now();
            if (done >= 1 || !lastTold_ || now - *lastTold_ < every_) return;
            lastTold_ = now;
            report_ << "quelm-host: " << file_ << ": adding the references, " << static_cast<int>(done * 100)
                    << "% done\n"
                    << std::flush;
        };
        return work;
    }

private:
    std::ostream& report_;
    const std::string& file_;
    std::chrono::milliseconds every_;
    std::optional<Clock::time_point> lastTold_;
};

}  // namespace

void addMissingSchemaReferences(sql::Database& database, std::ostream& report,
                                std::chrono::milliseconds progressEvery) {
    if (database.readOnly()) return;
    sql::SessionOptions options;
    options.busyTimeoutMs = kWaitForTheFileMs;
    std::unique_ptr<sql::Session> file = database.openSession(options);
    if (sql::schemaVersion(*file) >= kSchemaVersion) return;
    const UpgradeFault fault = UpgradeFault::fromEnvironment();
    UpgradeNotices notices(report, database.path(), progressEvery);
    try {
        std::shared_ptr<sql::Database> model = sql::Database::createInMemory();
        std::unique_ptr<sql::Session> schema = model->openSession();
        createSchema(*schema);
        const int version = sql::schemaVersion(*file);
        const std::optional<sql::ReferencesAdded> added =
            sql::addMissingReferences(*schema, *file, kSchemaVersion, notices.work(fault, version == 0));
        if (fault.killWhenCommitted) std::raise(SIGKILL);
        if (!added) return;  // another process brought the file up while this one waited
        if (!added->rulesChanged.empty())
            report << "quelm-host: " << database.path() << ": " << added->rulesChanged.size()
                   << " references given the delete rule of this version\n";
        for (const sql::OrphanRow& orphan : added->orphans) writeOrphan(report, orphan);
        if (version == 0 || !added->references.empty() || !added->indexes.empty())
            report << "quelm-host: " << database.path() << " was given the references between its tables: added "
                   << added->references.size() << " references and " << added->indexes.size() << " indexes\n";
    } catch (const Exception& e) {
        report << "quelm-host: the references between the tables of " << database.path()
               << " could not be added; the file is used as it is: " << e.what() << "\n";
    }
}

}  // namespace quelm::host
