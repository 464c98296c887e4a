// The host's standalone certificate form TF_CertificadoInspecaoAvulsa as it opens.
#include "quelm/standalone_certificate_form.h"

#include "host/certificate_forms/certificate_form_sql.h"
#include "host/certificate_forms/report_setup.h"

namespace quelm::host {
namespace {

// Without a text argument the edit is set to an empty string.
ui::Edit& makeEdit(ui::Form& form, const std::string& name, const std::string& text = {}) {
    ui::Edit& edit = ui::create<ui::Edit>(form, &form, name);
    edit.setCharCase(ui::CharCase::Upper);
    edit.setText(text);
    return edit;
}

// Sets only the database name and the SQL; the query is neither given parameter values nor opened
// here.
db::Query& makeQuery(ui::Form& form, const std::string& name, const std::string& sql) {
    db::Query& query = form.make<db::Query>(name);
    query.setDatabaseName("Data_Base");
    query.sql().setText(sql);
    return query;
}

}  // namespace

// Each component gets the same name as the member that refers to it. The helpers receive *this
// when only the ui::Form base is complete, so they must use nothing but the form part, never
// another member. Members are initialised in the order the class declares them, whatever the order
// of this list.
TF_CertificadoInspecaoAvulsa::TF_CertificadoInspecaoAvulsa(Component* owner, std::string name)
    : ui::Form(owner, std::move(name)),
      Edit2(makeEdit(*this, "Edit2")),
      Edit3(makeEdit(*this, "Edit3", "PLACA: ")),
      Edit4(makeEdit(*this, "Edit4")),
      Edit5(makeEdit(*this, "Edit5", "00:00:00")),
      Edit6(makeEdit(*this, "Edit6")),
      Edit7(makeEdit(*this, "Edit7", "03")),
      Edit8(makeEdit(*this, "Edit8")),
      Edit9(makeEdit(*this, "Edit9", "1")),
      Edit10(makeEdit(*this, "Edit10", "0")),
      Edit11(makeEdit(*this, "Edit11", "GRAUS")),
      Edit12(makeEdit(*this, "Edit12")),
      Edit13(makeEdit(*this, "Edit13")),
      Edit14(makeEdit(*this, "Edit14")),
      Edit15(makeEdit(*this, "Edit15")),
      Memo1(ui::create<ui::Memo>(*this, this, "Memo1")),
      Q_Certificado_Avulsa(makeQuery(*this, "Q_Certificado_Avulsa", kStandaloneLinesSql)),
      Q_Empresa(makeQuery(*this, "Q_Empresa", kStandaloneCompanySql)),
      RDprint1(make<dotmatrix::TRDprint>("RDprint1")) {
    setCaption("Certificado Inspeção Avulsa");
    Q_Certificado_Avulsa.setCachedUpdates(true);
    // Gives the report its starting page of 44 lines by 136 columns; it has to wait for the
    // constructor body, where RDprint1 already exists.
    applyReportSetup(RDprint1, kRDprint1Designed);
}

TF_CertificadoInspecaoAvulsa::~TF_CertificadoInspecaoAvulsa() = default;

}  // namespace quelm::host
