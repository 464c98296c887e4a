/*
 * Describes parties and places as macros that call X once per field, which a contract turns into
 * types. Pessoa and Embarcador_Pessoas::Empresa are the richer forms: both point to DadosBancarios
 * and to an Endereco, which leads to Localidade and on to Pais and Regiao. Cliente and the Empresa
 * of ObjetosDeValor are flat and keep the address in their own fields. The references are not a
 * tree: Pessoa reaches itself through DadosBancarios, and Fronteira refers to another Fronteira. A
 * contract therefore has to declare these names before it expands the lists, as no order of
 * expansion puts each type before its first use.
 */
#pragma once
// Persons and companies with their bank data, banks, person groups and
// certificates; addresses, localities, regions, countries, borders and
// branches; the company, branch and driver of Dominio.ObjetosDeValor; the
// client and its subareas.
//
// Field lists by wire identity (naming: platform/soap/data_contract.h); a
// contract expands them with QUELM_SOAP_CLASS after declaring its wire::
// aliases.

// ---- Dominio.ObjetosDeValor.Embarcador.Pessoas

#define WIRE_FIELDS_Embarcador_Pessoas_Pessoa(X)                                                                             \
    X(VALUE, AdicionarComoOutroEndereco, soap::Boolean, soap::kNoMark, "")                                                   \
    X(VALUE, AtualizarEnderecoPessoa, soap::Boolean, soap::kNoMark, "")                                                      \
    X(VALUE, CNAE, soap::String, soap::kNoMark, "")                                                                          \
    X(VALUE, CPFCNPJ, soap::String, soap::kNoMark, "")                                                                       \
    X(VALUE, Cliente, soap::Boolean, soap::kNoMark, "")                                                                      \
    X(VALUE, ClienteExterior, soap::Boolean, soap::kNoMark, "")                                                              \
    X(VALUE, Codigo, soap::String, soap::kNoMark, "")                                                                        \
    X(VALUE, CodigoAtividade, soap::Integer, soap::kNoMark, "")                                                              \
    X(VALUE, CodigoCategoria, soap::String, soap::kNoMark, "")                                                               \
    X(VALUE, CodigoDocumento, soap::String, soap::kNoMark, "")                                                               \
    X(VALUE, CodigoDocumentoFornecedor, soap::String, soap::kNoMark, "")                                                     \
    X(VALUE, CodigoIntegracao, soap::String, soap::kNoMark, "")                                                              \
    X(OBJECT, DadosBancarios, wire::Embarcador_Pessoas::DadosBancarios, soap::kNoMark, "")                                   \
    X(VALUE, Email, soap::String, soap::kNoMark, "")                                                                         \
    X(VALUE, EmailFatura, soap::String, soap::kNoMark, "")                                                                   \
    X(OBJECT, Endereco, wire::Embarcador_Localidade::Endereco, soap::kNoMark, "")                                            \
    X(VALUE, ExigeAgendamento, soap::Boolean, soap::kOptional | soap::kNillable, "")                                         \
    X(VALUE, ExigirNumeroControleCliente, soap::Boolean, soap::kNoMark, "")                                                  \
    X(VALUE, ExigirNumeroNumeroReferenciaCliente, soap::Boolean, soap::kNoMark, "")                                          \
    X(VALUE, Fornecedor, soap::Boolean, soap::kNoMark, "")                                                                   \
    X(VALUE, GerarCIOT, soap::Boolean, soap::kOptional | soap::kNillable, "")                                                \
    X(OBJECT, GrupoPessoa, wire::Embarcador_Pessoas::GrupoPessoa, soap::kNoMark, "")                                         \
    X(VALUE, IM, soap::String, soap::kNoMark, "")                                                                            \
    X(VALUE, InativarCliente, soap::Boolean, soap::kNoMark, "")                                                              \
    X(VALUE, IndicadorIE, wire::Embarcador_Enumeradores::IndicadorIE, soap::kOptional | soap::kNillable, "")                 \
    X(OBJECT, MesoRegiao, wire::WebService::MesoRegiao, soap::kNoMark, "")                                                   \
    X(VALUE, NaoEObrigatorioInformarNfeNaColeta, soap::Boolean, soap::kOptional | soap::kNillable, "")                       \
    X(VALUE, NaoEnviarParaDocsys, soap::Boolean, soap::kNoMark, "")                                                          \
    X(VALUE, NaoExigePreenchimentoDeChecklistEntrega, soap::Boolean, soap::kOptional | soap::kNillable, "")                  \
    X(VALUE, NomeFantasia, soap::String, soap::kNoMark, "")                                                                  \
    X(VALUE, NumeroCUITRUIT, soap::String, soap::kNoMark, "")                                                                \
    X(VALUE, NumeroCartaoCIOT, soap::String, soap::kNoMark, "")                                                              \
    X(VALUE, Observacao, soap::String, soap::kNoMark, "")                                                                    \
    X(VALUE, ParametroRateioFormulaExclusivo, wire::Embarcador_Enumeradores::ParametroRateioFormula, soap::kNoMark, "")      \
    X(VALUE, RGIE, soap::String, soap::kNoMark, "")                                                                          \
    X(VALUE, RNTRC, soap::String, soap::kNoMark, "")                                                                         \
    X(VALUE, RaioEmMetros, soap::Integer, soap::kNoMark, "")                                                                 \
    X(VALUE, RazaoSocial, soap::String, soap::kNoMark, "")                                                                   \
    X(VALUE, RegimeTributario, wire::Embarcador_Enumeradores::RegimeTributario, soap::kNoMark, "")                           \
    X(VALUE, TipoEmissaoCTeDocumentosExclusivo, wire::Embarcador_Enumeradores::TipoEmissaoCTeDocumentos, soap::kNoMark, "")  \
    X(VALUE, TipoFavorecidoCIOT, wire::Embarcador_Enumeradores::TipoFavorecidoCIOT, soap::kOptional | soap::kNillable, "")   \
    X(VALUE, TipoPagamentoCIOT, wire::Embarcador_Enumeradores::TipoPagamentoCIOT, soap::kOptional | soap::kNillable, "")     \
    X(VALUE, TipoPessoa, wire::Enumeradores::TipoPessoa, soap::kNoMark, "")

// The nested form of a company, not to be mixed up with ObjetosDeValor::Empresa below. Address,
// certificate and bank data are objects here, and the last two lead to further types that the
// contract must also declare. Ativo is the one row with the optional and nillable marks;
// LiberacaoParaPagamentoAutomatico, SimplesNacional and EmissaoDocumentosForaDoSistema are
// unmarked Booleans. Pessoa above has seven such marked rows, among them GerarCIOT and
// IndicadorIE, so look at the marks of a field before copying its handling from a neighbour.
// RegimeTributario uses the same enumeration in both types.
#define WIRE_FIELDS_Embarcador_Pessoas_Empresa(X)                                                   \
    X(VALUE, Atividade, soap::Integer, soap::kNoMark, "")                                           \
    X(VALUE, Ativo, soap::Boolean, soap::kOptional | soap::kNillable, "")                           \
    X(VALUE, CNPJ, soap::String, soap::kNoMark, "")                                                 \
    X(OBJECT, Certificado, wire::Embarcador_Pessoas::Certificado, soap::kNoMark, "")                \
    X(VALUE, CodigoDocumento, soap::String, soap::kNoMark, "")                                      \
    X(VALUE, CodigoIntegracao, soap::String, soap::kNoMark, "")                                     \
    X(OBJECT, DadosBancarios, wire::Embarcador_Pessoas::DadosBancarios, soap::kNoMark, "")          \
    X(VALUE, Emails, soap::String, soap::kNoMark, "")                                               \
    X(VALUE, EmissaoDocumentosForaDoSistema, soap::Boolean, soap::kNoMark, "")                      \
    X(OBJECT, Endereco, wire::Embarcador_Localidade::Endereco, soap::kNoMark, "")                   \
    X(VALUE, IE, soap::String, soap::kNoMark, "")                                                   \
    X(VALUE, InscricaoMunicipal, soap::String, soap::kNoMark, "")                                   \
    X(VALUE, InscricaoST, soap::String, soap::kNoMark, "")                                          \
    X(VALUE, LiberacaoParaPagamentoAutomatico, soap::Boolean, soap::kNoMark, "")                    \
    X(VALUE, NomeFantasia, soap::String, soap::kNoMark, "")                                         \
    X(VALUE, RNTRC, soap::String, soap::kNoMark, "")                                                \
    X(VALUE, RazaoSocial, soap::String, soap::kNoMark, "")                                          \
    X(VALUE, RegimeTributario, wire::Embarcador_Enumeradores::RegimeTributario, soap::kNoMark, "")  \
    X(VALUE, SimplesNacional, soap::Boolean, soap::kNoMark, "")

// Closes a loop: Pessoa has DadosBancarios, and PortadorConta is again a Pessoa. A class cannot
// contain itself by value, so the member that an OBJECT row yields has to refer to its object
// indirectly, and Pessoa must at least be declared before this list is expanded. At run time the
// chain ends where a Pessoa has no bank data or the data has no holder. If a person were set as
// the holder of their own account, code that walks the objects depth first without remembering
// where it has been would never finish.
#define WIRE_FIELDS_Embarcador_Pessoas_DadosBancarios(X)                                        \
    X(VALUE, Agencia, soap::String, soap::kNoMark, "")                                          \
    X(OBJECT, Banco, wire::Embarcador_Pessoas::Banco, soap::kNoMark, "")                        \
    X(VALUE, DigitoAgencia, soap::String, soap::kNoMark, "")                                    \
    X(VALUE, NumeroConta, soap::String, soap::kNoMark, "")                                      \
    X(OBJECT, PortadorConta, wire::Embarcador_Pessoas::Pessoa, soap::kNoMark, "")               \
    X(VALUE, TipoContaBanco, wire::Embarcador_Enumeradores::TipoContaBanco, soap::kNoMark, "")

// A leaf type that refers to no other wire type, so it can be expanded before DadosBancarios,
// which holds it as Banco. CodigoBanco is String and keeps its leading zeros: "001" stays "001",
// where an Integer field would make it 1 and a later comparison of text would fail. The branch,
// its check digit and the account number are not here but in DadosBancarios, so one Banco value
// says nothing about a particular account.
#define WIRE_FIELDS_Embarcador_Pessoas_Banco(X)             \
    X(VALUE, CodigoBanco, soap::String, soap::kNoMark, "")  \
    X(VALUE, NomeBanco, soap::String, soap::kNoMark, "")

// Makes Pessoa depend on types outside the party lists: through GrupoPessoa, a contract that uses
// Pessoa at all also needs the vehicle model and operation types of Embarcador_Carga and their
// arrays. In the last row three names stand side by side and none is derived from another: the
// field is TiposOperacaoes, the array type ArrayOfTipoOperacao and the item TipoOperacao. Keep the
// field name letter for letter, since it is part of what the other side expects. The same
// TipoOperacao also appears as a single object in CTe.
#define WIRE_FIELDS_Embarcador_Pessoas_GrupoPessoa(X)                                                              \
    X(VALUE, CodigoIntegracao, soap::String, soap::kNoMark, "")                                                    \
    X(VALUE, Descricao, soap::String, soap::kNoMark, "")                                                           \
    X(OBJECTS, ModelosVeiculares, wire::Embarcador_Carga::ArrayOfModeloVeicular, soap::kNoMark, "ModeloVeicular")  \
    X(OBJECTS, TiposOperacaoes, wire::Embarcador_Carga::ArrayOfTipoOperacao, soap::kNoMark, "TipoOperacao")

// DataFim stands before DataInicio because the rows are sorted by name, F before I. Where X
// declares members in row order, setting them by position would therefore take the end date first,
// so assign them by name. Both dates are XSDateTime and, like the decimals, are OBJECT rows. The
// flat Empresa below carries comparable dates as DataInicialCertificado and DataFinalCertificado,
// but as String, so moving them between the two company types takes parsing or formatting. Nothing
// in the list relates CertificadoAtivo to the two dates; a sender can set the three independently.
#define WIRE_FIELDS_Embarcador_Pessoas_Certificado(X)             \
    X(VALUE, CertificadoAtivo, soap::Boolean, soap::kNoMark, "")  \
    X(OBJECT, DataFim, soap::XSDateTime, soap::kNoMark, "")       \
    X(OBJECT, DataInicio, soap::XSDateTime, soap::kNoMark, "")

// ---- Dominio.ObjetosDeValor.WebService

#define WIRE_FIELDS_WebService_MesoRegiao(X)                     \
    X(VALUE, CodigoIntegracao, soap::String, soap::kNoMark, "")  \
    X(VALUE, Descricao, soap::String, soap::kNoMark, "")

// ---- Dominio.ObjetosDeValor.Embarcador.Localidade

#define WIRE_FIELDS_Embarcador_Localidade_Endereco(X)                                                            \
    X(VALUE, Bairro, soap::String, soap::kNoMark, "")                                                            \
    X(VALUE, CEP, soap::String, soap::kNoMark, "")                                                               \
    X(VALUE, CEPSemFormato, soap::String, soap::kNoMark, "")                                                     \
    X(OBJECT, Cidade, wire::ObjetosDeValor::Localidade, soap::kNoMark, "")                                       \
    X(VALUE, CodigoIntegracao, soap::String, soap::kNoMark, "")                                                  \
    X(VALUE, CodigoTelefonicoPais, soap::String, soap::kNoMark, "")                                              \
    X(VALUE, Complemento, soap::String, soap::kNoMark, "")                                                       \
    X(VALUE, DDDTelefone, soap::String, soap::kNoMark, "")                                                       \
    X(OBJECT, DadosComplementares, wire::Embarcador_Localidade::EnderecoDadosComplementares, soap::kNoMark, "")  \
    X(VALUE, EnderecoConcatenado, soap::String, soap::kNoMark, "")                                               \
    X(VALUE, InscricaoEstadual, soap::String, soap::kNoMark, "")                                                 \
    X(VALUE, Latitude, soap::String, soap::kNoMark, "")                                                          \
    X(VALUE, Logradouro, soap::String, soap::kNoMark, "")                                                        \
    X(VALUE, Longitude, soap::String, soap::kNoMark, "")                                                         \
    X(VALUE, Numero, soap::String, soap::kNoMark, "")                                                            \
    X(VALUE, Telefone, soap::String, soap::kNoMark, "")                                                          \
    X(VALUE, Telefone2, soap::String, soap::kNoMark, "")                                                         \
    X(VALUE, UF, soap::String, soap::kNoMark, "")

// Reached only through the DadosComplementares field of Endereco. Bairro and Complemento exist on
// both levels, so a full address can carry two different values for each, and neither list says
// which one counts; a reader has to choose explicitly. The field Endereco is a plain String here,
// although the same word names the enclosing type and, in Pessoa, a field that holds such an
// object. As all the fields are strings, this type needs no other wire type to be declared first.
#define WIRE_FIELDS_Embarcador_Localidade_EnderecoDadosComplementares(X)  \
    X(VALUE, Bairro, soap::String, soap::kNoMark, "")                     \
    X(VALUE, Complemento, soap::String, soap::kNoMark, "")                \
    X(VALUE, Endereco, soap::String, soap::kNoMark, "")                   \
    X(VALUE, NumeroLote, soap::String, soap::kNoMark, "")

// Refers to a locality by its codes, one String and one Integer, and not by a nested Localidade.
// Localidade in turn holds a Regiao object, so a nested object in this list would create a second
// loop like the one between Pessoa and DadosBancarios. As it stands, the path from Endereco to
// Localidade to Regiao ends here. IBGELocalidadePolo has the same Integer type as IBGE in
// Localidade, so the two can be compared directly, whereas CodigoIntegracaoLocalidadePolo is to be
// compared as text.
#define WIRE_FIELDS_Embarcador_Localidade_Regiao(X)                            \
    X(VALUE, CodigoIntegracao, soap::String, soap::kNoMark, "")                \
    X(VALUE, CodigoIntegracaoLocalidadePolo, soap::String, soap::kNoMark, "")  \
    X(VALUE, Descricao, soap::String, soap::kNoMark, "")                       \
    X(VALUE, IBGELocalidadePolo, soap::Integer, soap::kNoMark, "")

// The far end of the address chain. Expanding Pais and Regiao first, then Localidade, then
// EnderecoDadosComplementares and Endereco gives an order in which each of these types is defined
// before it is used. The flat Cliente repeats this data in its own fields as CodigoPais,
// DescricaoPais and SiglaPais; the code is Integer in both, but the name is called NomePais here,
// so a copy cannot go by field name alone. The telephone code of a country is not part of this
// type: Endereco has it as the String CodigoTelefonicoPais.
#define WIRE_FIELDS_Embarcador_Localidade_Pais(X)           \
    X(VALUE, CodigoPais, soap::Integer, soap::kNoMark, "")  \
    X(VALUE, NomePais, soap::String, soap::kNoMark, "")     \
    X(VALUE, SiglaPais, soap::String, soap::kNoMark, "")

// ---- Dominio.ObjetosDeValor

#define WIRE_FIELDS_ObjetosDeValor_Localidade(X)                               \
    X(VALUE, Atualizar, soap::Boolean, soap::kNoMark, "")                      \
    X(VALUE, Codigo, soap::Integer, soap::kNoMark, "")                         \
    X(VALUE, CodigoDocumento, soap::String, soap::kNoMark, "")                 \
    X(VALUE, CodigoIntegracao, soap::String, soap::kNoMark, "")                \
    X(VALUE, Descricao, soap::String, soap::kNoMark, "")                       \
    X(VALUE, IBGE, soap::Integer, soap::kNoMark, "")                           \
    X(OBJECT, Pais, wire::Embarcador_Localidade::Pais, soap::kNoMark, "")      \
    X(OBJECT, Regiao, wire::Embarcador_Localidade::Regiao, soap::kNoMark, "")  \
    X(VALUE, SiglaUF, soap::String, soap::kNoMark, "")

// The flat form of a company: apart from one enumeration it refers to no other wire type, and the
// address is spread over Endereco, Numero, Bairro, CEP and CodigoIBGECidade. Endereco is a String
// here but an object in Embarcador_Pessoas::Empresa. OptanteSimplesNacional is the only marked
// row, while SimplesNacional in the other type is an unmarked Boolean. The underscore matters in
// Inscricao_ST, as the other company type spells its field InscricaoST. It also sets the sort
// position: _ (95) comes after the E (69) of InscricaoEstadual but before any small letter.
#define WIRE_FIELDS_ObjetosDeValor_Empresa(X)                                                                                           \
    X(VALUE, ANTT, soap::String, soap::kNoMark, "")                                                                                     \
    X(VALUE, Bairro, soap::String, soap::kNoMark, "")                                                                                   \
    X(VALUE, CEP, soap::String, soap::kNoMark, "")                                                                                      \
    X(VALUE, CNAE, soap::String, soap::kNoMark, "")                                                                                     \
    X(VALUE, CNPJ, soap::String, soap::kNoMark, "")                                                                                     \
    X(VALUE, CodigoIBGECidade, soap::Integer, soap::kNoMark, "")                                                                        \
    X(VALUE, CodigoIntegracao, soap::String, soap::kNoMark, "")                                                                         \
    X(VALUE, Complemento, soap::String, soap::kNoMark, "")                                                                              \
    X(VALUE, Contato, soap::String, soap::kNoMark, "")                                                                                  \
    X(VALUE, DataEmissaoANTT, soap::String, soap::kNoMark, "")                                                                          \
    X(VALUE, DataFinalCertificado, soap::String, soap::kNoMark, "")                                                                     \
    X(VALUE, DataInicialCertificado, soap::String, soap::kNoMark, "")                                                                   \
    X(VALUE, DataValidadeANTT, soap::String, soap::kNoMark, "")                                                                         \
    X(VALUE, Email, soap::String, soap::kNoMark, "")                                                                                    \
    X(VALUE, EmailAdministrativo, soap::String, soap::kNoMark, "")                                                                      \
    X(VALUE, EmailContador, soap::String, soap::kNoMark, "")                                                                            \
    X(VALUE, Endereco, soap::String, soap::kNoMark, "")                                                                                 \
    X(VALUE, Fax, soap::String, soap::kNoMark, "")                                                                                      \
    X(VALUE, InscricaoEstadual, soap::String, soap::kNoMark, "")                                                                        \
    X(VALUE, Inscricao_ST, soap::String, soap::kNoMark, "")                                                                             \
    X(VALUE, NomeContador, soap::String, soap::kNoMark, "")                                                                             \
    X(VALUE, NomeFantasia, soap::String, soap::kNoMark, "")                                                                             \
    X(VALUE, Numero, soap::String, soap::kNoMark, "")                                                                                   \
    X(VALUE, OptanteSimplesNacional, soap::Boolean, soap::kOptional | soap::kNillable, "")                                              \
    X(VALUE, RazaoSocial, soap::String, soap::kNoMark, "")                                                                              \
    X(VALUE, Responsavel, soap::String, soap::kNoMark, "")                                                                              \
    X(VALUE, SenhaCertificado, soap::String, soap::kNoMark, "")                                                                         \
    X(VALUE, SerieCertificado, soap::String, soap::kNoMark, "")                                                                         \
    X(VALUE, Status, soap::String, soap::kNoMark, "")                                                                                   \
    X(VALUE, StatusEmail, soap::Boolean, soap::kNoMark, "")                                                                             \
    X(VALUE, StatusEmailAdministrativo, soap::Boolean, soap::kNoMark, "")                                                               \
    X(VALUE, StatusEmailContador, soap::Boolean, soap::kNoMark, "")                                                                     \
    X(VALUE, Suframa, soap::String, soap::kNoMark, "")                                                                                  \
    X(VALUE, Telefone, soap::String, soap::kNoMark, "")                                                                                 \
    X(VALUE, TelefoneContador, soap::String, soap::kNoMark, "")                                                                         \
    X(VALUE, TelefoneContato, soap::String, soap::kNoMark, "")                                                                          \
    X(VALUE, TipoInclusaoPedagioBaseCalculoICMS, wire::Embarcador_Enumeradores::TipoInclusaoPedagioBaseCalculoICMS, soap::kNoMark, "")

// Not the same type as Embarcador_Filial::Filial at the end of the lists; of all their fields the
// two share only CNPJ. This one identifies a branch by an Integer Codigo and gives its names,
// while the other uses the String CodigoIntegracao and adds an address and a type. Macros know no
// namespaces, so the part of the macro name before the last underscore is what keeps the two lists
// apart. Shorten it and both would define the same macro with different bodies, which is an error
// as soon as one contract includes them.
#define WIRE_FIELDS_ObjetosDeValor_Filial(X)                 \
    X(VALUE, CNPJ, soap::String, soap::kNoMark, "")          \
    X(VALUE, Codigo, soap::Integer, soap::kNoMark, "")       \
    X(VALUE, NomeFantasia, soap::String, soap::kNoMark, "")  \
    X(VALUE, RazaoSocial, soap::String, soap::kNoMark, "")

// Ativo and Excluir are two separate, unmarked Booleans, so four combinations can arrive,
// including a driver who is both active and to be removed; the list does not rule that out, and
// the code that consumes it has to decide. CPF is String and so keeps leading zeros, while Codigo
// is Integer. CPF sorts before Codigo because P (80) is less than o (111). The drivers inside CTe
// and MDFeManual are of the Motorista type in Embarcador_Carga, so a change here does not reach
// them.
#define WIRE_FIELDS_ObjetosDeValor_Motorista(X)          \
    X(VALUE, Ativo, soap::Boolean, soap::kNoMark, "")    \
    X(VALUE, CPF, soap::String, soap::kNoMark, "")       \
    X(VALUE, Codigo, soap::Integer, soap::kNoMark, "")   \
    X(VALUE, Excluir, soap::Boolean, soap::kNoMark, "")  \
    X(VALUE, Nome, soap::String, soap::kNoMark, "")

// The flat counterpart of Pessoa, with differences that matter when copying. Codigo is Double here
// and String there. A double holds whole numbers exactly up to 2^53, or 9,007,199,254,740,992, so
// a 15-digit code survives, but when printed it must not fall into exponent form or gain decimals.
// Latitude and Longitude are Double here and String in Endereco; Localidade is an Integer, not an
// object. Cidades is an array of anyType, so its item type is not fixed by the contract and has to
// be found out from each item. Subareas is the only array of objects.
#define WIRE_FIELDS_ObjetosDeValor_Cliente(X)                                                                 \
    X(VALUE, Area, soap::String, soap::kNoMark, "")                                                           \
    X(VALUE, Bairro, soap::String, soap::kNoMark, "")                                                         \
    X(VALUE, CEP, soap::String, soap::kNoMark, "")                                                            \
    X(VALUE, CPFCNPJ, soap::String, soap::kNoMark, "")                                                        \
    X(VALUE, Cidade, soap::String, soap::kNoMark, "")                                                         \
    X(VALUES, Cidades, wire::Arrays::ArrayOfanyType, soap::kNoMark, "anyType")                                \
    X(VALUE, ClassificacaoPessoaCor, soap::String, soap::kNoMark, "")                                         \
    X(VALUE, Codigo, soap::Double, soap::kNoMark, "")                                                         \
    X(VALUE, CodigoAtividade, soap::Integer, soap::kNoMark, "")                                               \
    X(VALUE, CodigoIntegracao, soap::String, soap::kNoMark, "")                                               \
    X(VALUE, CodigoPais, soap::Integer, soap::kNoMark, "")                                                    \
    X(VALUE, Complemento, soap::String, soap::kNoMark, "")                                                    \
    X(VALUE, DataCadastro, soap::String, soap::kNoMark, "")                                                   \
    X(VALUE, DescricaoAtividade, soap::String, soap::kNoMark, "")                                             \
    X(VALUE, DescricaoPais, soap::String, soap::kNoMark, "")                                                  \
    X(VALUE, Emails, soap::String, soap::kNoMark, "")                                                         \
    X(VALUE, EmailsContador, soap::String, soap::kNoMark, "")                                                 \
    X(VALUE, EmailsContato, soap::String, soap::kNoMark, "")                                                  \
    X(VALUE, EmailsTransportador, soap::String, soap::kNoMark, "")                                            \
    X(VALUE, Endereco, soap::String, soap::kNoMark, "")                                                       \
    X(VALUE, Exportacao, soap::Boolean, soap::kNoMark, "")                                                    \
    X(VALUE, IM, soap::String, soap::kNoMark, "")                                                             \
    X(VALUE, InscricaoSuframa, soap::String, soap::kNoMark, "")                                               \
    X(VALUE, Latitude, soap::Double, soap::kNoMark, "")                                                       \
    X(VALUE, Localidade, soap::Integer, soap::kNoMark, "")                                                    \
    X(VALUE, Longitude, soap::Double, soap::kNoMark, "")                                                      \
    X(VALUE, Nome, soap::String, soap::kNoMark, "")                                                           \
    X(VALUE, NomeFantasia, soap::String, soap::kNoMark, "")                                                   \
    X(VALUE, Numero, soap::String, soap::kNoMark, "")                                                         \
    X(VALUE, NumeroDocumentoExportacao, soap::String, soap::kNoMark, "")                                      \
    X(VALUE, PontoTransbordo, soap::Boolean, soap::kNoMark, "")                                               \
    X(VALUE, RGIE, soap::String, soap::kNoMark, "")                                                           \
    X(VALUE, Raio, soap::Integer, soap::kNoMark, "")                                                          \
    X(VALUE, RazaoSocial, soap::String, soap::kNoMark, "")                                                    \
    X(VALUE, SalvarEndereco, soap::Boolean, soap::kNoMark, "")                                                \
    X(VALUE, SiglaPais, soap::String, soap::kNoMark, "")                                                      \
    X(VALUE, StatusEmails, soap::Boolean, soap::kNoMark, "")                                                  \
    X(VALUE, StatusEmailsContador, soap::Boolean, soap::kNoMark, "")                                          \
    X(VALUE, StatusEmailsContato, soap::Boolean, soap::kNoMark, "")                                           \
    X(VALUE, StatusEmailsTransportador, soap::Boolean, soap::kNoMark, "")                                     \
    X(OBJECTS, Subareas, wire::Embarcador_Logistica::ArrayOfSubareaCliente, soap::kNoMark, "SubareaCliente")  \
    X(VALUE, Telefone1, soap::String, soap::kNoMark, "")                                                      \
    X(VALUE, Telefone2, soap::String, soap::kNoMark, "")                                                      \
    X(VALUE, Tipo, soap::String, soap::kNoMark, "")                                                           \
    X(VALUE, TipoArea, wire::Embarcador_Enumeradores::TipoArea, soap::kNoMark, "")                            \
    X(VALUE, UF, soap::String, soap::kNoMark, "")

// ---- Dominio.ObjetosDeValor.Embarcador.Logistica

#define WIRE_FIELDS_Embarcador_Logistica_Fronteira(X)                                        \
    X(VALUE, CodigoFronteiraEmbarcador, soap::String, soap::kNoMark, "")                     \
    X(VALUE, CodigoIntegracao, soap::String, soap::kNoMark, "")                              \
    X(VALUE, Descricao, soap::String, soap::kNoMark, "")                                     \
    X(OBJECT, FronteiraOutroLado, wire::Embarcador_Logistica::Fronteira, soap::kNoMark, "")  \
    X(OBJECT, Localidade, wire::ObjetosDeValor::Localidade, soap::kNoMark, "")

// Item type of Subareas in Cliente. It points back to its owner by number and not by object, so
// client and subareas form no loop. CodigoCliente is Double because Codigo in Cliente is; keep the
// two types equal, or a comparison would convert one side first. The Codigo in this list is the
// Integer number of the subarea itself and must not be taken for that of the client. The
// enumeration is spelled TipoTipoSubareaCliente, with the first word twice, and the alias a
// contract declares has to match it exactly.
#define WIRE_FIELDS_Embarcador_Logistica_SubareaCliente(X)                                           \
    X(VALUE, Area, soap::String, soap::kNoMark, "")                                                  \
    X(VALUE, Codigo, soap::Integer, soap::kNoMark, "")                                               \
    X(VALUE, CodigoCliente, soap::Double, soap::kNoMark, "")                                         \
    X(VALUE, Descricao, soap::String, soap::kNoMark, "")                                             \
    X(VALUE, TipoSubarea, wire::Embarcador_Enumeradores::TipoTipoSubareaCliente, soap::kNoMark, "")

// ---- Dominio.ObjetosDeValor.Embarcador.Filial

#define WIRE_FIELDS_Embarcador_Filial_Filial(X)                                         \
    X(VALUE, Ativo, soap::Boolean, soap::kNoMark, "")                                   \
    X(VALUE, CNPJ, soap::String, soap::kNoMark, "")                                     \
    X(VALUE, CodigoAtividade, soap::Integer, soap::kNoMark, "")                         \
    X(VALUE, CodigoIntegracao, soap::String, soap::kNoMark, "")                         \
    X(VALUE, Descricao, soap::String, soap::kNoMark, "")                                \
    X(OBJECT, Endereco, wire::Embarcador_Localidade::Endereco, soap::kNoMark, "")       \
    X(VALUE, TipoFilial, wire::Embarcador_Enumeradores::TipoFilial, soap::kNoMark, "")
