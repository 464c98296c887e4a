// Demo mail settings: every company sends through the demo's own mail server
// on the loopback address (scripts/demo.sh starts one on kDemoMailPort); the
// head company and its branch without a login, the second company with one.
// The employees of the users QUELM and VENDAS get entity rows with their
// mail accounts.
#include "host/demo_rows.h"
#include "platform/sql/database.h"

namespace quelm::host::demo {

namespace {

void setCompanyMail(sql::Session& s, int company, const char* address, const char* phone, int authentication) {
    s.execute("UPDATE QUELM_FIS.EMPRESA SET SMTP = :host, PORTA = :port, POP3 = :pop3, E_MAIL = :address, "
              "FONE = :phone, POSSUI_CONEXAO_SEGURA_SSL = 0, UTILIZA_AUTENTICACAO_SERVIDOR = :authentication "
              "WHERE CODIGO_EMPRESA = :company",
              {{"host", Variant("127.0.0.1")}, {"port", Variant(kDemoMailPort)}, {"pop3", Variant(110)},
               {"address", Variant(address)}, {"phone", Variant(phone)},
               {"authentication", Variant(authentication)}, {"company", Variant(company)}});
}

void addEmployeeAccount(sql::Session& s, int employee, int entity, const char* name, const char* address) {
    insertRow(s, "QUELM_VEN.ENTIDADE",
              {{"ID_ENTIDADE", entity}, {"NOME", name}, {"ATIVA", 1}, {"CIDADE", "BARRETOS"}, {"PAIS", "BRASIL"},
               {"E_MAIL", address}, {"GRAVAR_SENHA_AUTENTICACAO_MAIL", 0}});
    s.execute("UPDATE QUELM_RH.FUNCIONARIO SET ID_ENTIDADE = :entity WHERE CODIGO_FUNCIONARIO = :employee",
              {{"entity", Variant(entity)}, {"employee", Variant(employee)}});
}

}  // namespace

void loadMailAccounts(sql::Session& s) {
    setCompanyMail(s, 1, "exportacao@valeverde.com.br", "(17) 3322-1000", 0);
    setCompanyMail(s, 2, "exportacao@valeverde.com.br", "(67) 3341-2000", 0);
    setCompanyMail(s, 3, "comercial@serraazul.com.br", "(65) 3621-3000", 1);
    addEmployeeAccount(s, 3, 23, "MARIA HELENA COSTA", "maria.costa@valeverde.com.br");
    addEmployeeAccount(s, 4, 24, "PAULO ROBERTO ALVES", "paulo.alves@valeverde.com.br");
}

}  // namespace quelm::host::demo
