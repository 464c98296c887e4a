#pragma once
// TDataModule_Library: the data module of the older form generation. Its
// Database1 (alias "Data_Base", the name every query of the older forms
// uses) is bound by DBSync to the database session the host holds open; when
// it connects by itself instead, it runs the session statements. It also
// holds the suite's localizer and the language dispatcher of the translated
// forms. One instance, DataModule_Library, created at library load.
#include <string>

#include "foundation/language_dispatcher.h"
#include "foundation/suite_localizer.h"
#include "platform/core/event.h"
#include "platform/db/database.h"

namespace quelm::foundation {

inline constexpr const char* kDatabaseAlias = "Data_Base";
inline constexpr const char* kLocalizerFileName = "traducaodevexpress.ini";

class TDataModule_Library : public Component {
public:
    // Creates the components, then runs DataModuleCreate. Raises what the
    // localizer raises for an unreadable translation file, and EDatabaseError
    // when another database component already has the alias "Data_Base".
    explicit TDataModule_Library(Component* owner = nullptr,
                                 std::string name = "DataModule_Library");
    ~TDataModule_Library() override;

    LanguageDispatcher& siLangDispatcher_Main;
    db::Database& Database1;
    SuiteLocalizer& cxLocalizer;

    // Runs while the data module is being freed (before its components go).
    Event<Component*> OnDestroy;

    // Database1's after-connect handler: the session statements on
    // "Data_Base", with company 1 when "DEFAULT COMPANY" is missing or not a
    // number.
    void Database1AfterConnect(db::CustomConnection& sender);
    // Loads the suite's translation from the host program's folder when the
    // file "traducaodevexpress.ini" is there: its second language (clamped to
    // its last) becomes active. No file: nothing happens.
    void DataModuleCreate(Component* sender);
    // Makes codigo_empresa the current company of the session of "Data_Base".
    void SetEmpresa(double codigo_empresa);
};

// The shared instance (owned by the application object); nullptr before the
// library's start and after LibExit.
extern TDataModule_Library* DataModule_Library;

}  // namespace quelm::foundation
