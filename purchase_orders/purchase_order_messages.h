/*
 * Supplies the Portuguese texts of the direct purchase order forms, plus a few fixed values, as
 * inline constexpr pointers to string literals, so including the header in several sources still
 * gives one definition of each. Some constants are complete messages; others are Start, Middle and
 * End pieces that the caller joins around run-time values. The pieces bring their own spaces,
 * brackets and punctuation, so the values go in bare. As they are plain const char pointers,
 * joining has to begin from a std::string, and a comparison has to look at the characters, not at
 * the addresses.
 */
#pragma once
// The texts the direct purchase order forms show: refusals of the header
// checks, the lookups of the detail form and the selection for sending.
namespace quelm::purchase_orders {

// ---- posting the header row ----------------------------------------------------
inline constexpr const char* kCategoryRequired =
    "ATENÇÃO! É obrigatório informar a Categoria da Compra Direta. Por favor verifique.";
// Covers only a missing issue date; a forecast that lies before a filled one has its own text
// below.
inline constexpr const char* kIssueDateRequired =
    "ATENÇÃO! Data de Emissão precisa estar preenchida. Por favor verifique.";
// "Maior ou igual" lets both dates be the same day: issued on the 10th, a forecast for the 10th
// fits the wording and one for the 9th does not.
inline constexpr const char* kForecastBeforeIssue =
    "ATENÇÃO! Data de Previsão de Entrega precisa ser maior ou igual a Data de Emissão. Por favor verifique.";

// ---- lookups of the header -----------------------------------------------------------
inline constexpr const char* kSupplierNotFound = "ATENÇÃO! Fornecedor não localizado. Por favor verifique.";
inline constexpr const char* kCategoryNotFound = "ATENÇÃO! Categoria não localizada. Por favor verifique.";
inline constexpr const char* kCurrencyNotFound = "ATENÇÃO! Moeda não localizada. Por favor verifique.";
inline constexpr const char* kDeliveryPlaceNotFound =
    "ATENÇÃO! Local de Entrega não localizado. Por favor verifique.";
inline constexpr const char* kCarrierNotFound =
    "ATENÇÃO! Transportadora não localizada. Por favor verifique.";
// "ATENÇÃO! Categoria (" + code + " - " + description + kCategoryNotAllowedEnd
inline constexpr const char* kCategoryNotAllowedStart = "ATENÇÃO! Categoria (";
// Closes the bracket opened in kCategoryNotAllowedStart: code 5 with description X reads
// "Categoria (5 - X) não permitida".
inline constexpr const char* kCategoryNotAllowedEnd = ") não permitida. Por favor verifique.";

// ---- marking orders for sending ------------------------------------------------------
// kSituationNotAllowedStart + status + kSituationNotAllowedEnd
inline constexpr const char* kSituationNotAllowedStart =
    "OPERAÇÃO NÃO PERMITIDA! Não é permitido selecionar uma Ordem de Compra com a situação ";
// Begins with the full stop, so the status goes in without punctuation: kRejected gives "com a
// situação Reprovado. Por favor verifique!".
inline constexpr const char* kSituationNotAllowedEnd = ". Por favor verifique!";
// Asks only that the forecast is filled in; how it must relate to the issue date is the matter of
// kForecastBeforeIssue.
inline constexpr const char* kForecastRequired =
    "OPERAÇÃO NÃO PERMITIDA! É obrigatório preencher a Previsão de Entrega da Ordem de Compra. Por favor verifique.";
inline constexpr const char* kItemsRequired =
    "OPERAÇÃO NÃO PERMITIDA! É obrigatório informar o(s) Iten(s) da Ordem de Compra. Por favor verifique.";

// ---- sending the marked orders ---------------------------------------------------------
inline constexpr const char* kNoOrderSelected =
    "OPERAÇÃO NÃO PERMITIDA! É obrigatório é necessário Selecionar uma Ordem de Compra. Por favor verifique.";
// The ways an order goes to its supplier ("E-Mail" and "Web" are both mailed).
inline constexpr const char* kSendOnPaper = "Impresso";
// The hyphen and the capital M belong to the value, because an ordinary string comparison is
// exact.
inline constexpr const char* kSendByMail = "E-Mail";
inline constexpr const char* kSendByWeb = "Web";

inline constexpr const char* kNoSupplierToSend =
    "É necessário informar o(s) fornecedor(es) que deseja enviar a ordem de compra !";
inline constexpr const char* kMailQuestion = "Deseja enviar o E-Mail para todos os fornecedores selecionados ?";
inline constexpr const char* kAutoTextNotInParameters =
    "ATENÇÃO! Não foi informado o Auto Texto do grupo Ordem Compra, aba Compras nos Parâmetros Materiais. "
    "Por favor verifique.";
inline constexpr const char* kNoMailData =
    "ATENÇÃO: Não existe dados para o Envio do email. Por favor verifique os parâmetros no Cadastro de Empresa.";
inline constexpr const char* kNoSender =
    "ATENÇÃO! O Remetente não foi informado no cadastro de Processo notificação. Por favor verifique.";
// Close to kAutoTextNotInParameters, but without the name of the tab, so the wording on screen
// tells the two refusals apart.
inline constexpr const char* kAutoTextZero =
    "ATENÇÃO! Não foi informado o Auto Texto do grupo Ordem Compra nos Parâmetros Materiais. Por favor verifique.";
inline constexpr const char* kNotificationFailed =
    "ATENÇÃO: Erro ao gerar a notificação de email. Por favor tente novamente.";
// kAttachmentTooLargeStart + limit + kAttachmentTooLargeMiddle + file + " Ordem Compra: " + number
inline constexpr const char* kAttachmentTooLargeStart = "ATENÇÃO: Cada arquivo anexado deverá ter no máximo ";
// Each \r starts a new line of the message box. With a limit of 5 the first line ends in "no
// máximo 5 Mb.", the second announces the files left out, and the third waits for the file name.
inline constexpr const char* kAttachmentTooLargeMiddle = " Mb.\rOs Arquivos abaixo não serão anexados.\rArquivo: ";
// The order's PDF was not written (the order is not mailed).
inline constexpr const char* kOrderPdfMissingStart = "ATENÇÃO: O arquivo da Ordem de Compra ";
// The leading space parts it from the order's identification, which follows kOrderPdfMissingStart
// directly.
inline constexpr const char* kOrderPdfMissingEnd = " não foi gerado. Por favor tente novamente.";

// ---- items: food safety ----------------------------------------------------------------
inline constexpr const char* kUntrackedAfterTracked =
    "ATENÇÃO! Já existe(m) item(s) rastreado(s) e não é permitido inserir um item não rastreado. Por favor verifique.";
// The mirror of kUntrackedAfterTracked. Together they state that the items of one order are either
// all tracked or all untracked, and the kind already present decides which text applies.
inline constexpr const char* kTrackedAfterUntracked =
    "ATENÇÃO! Já existe(m) item(s) não rastreado(s) e não é permitido inserir um item rastreado. Por favor verifique.";
// Speaks of the supplier as a whole, while the next pair refuses a single material type.
inline constexpr const char* kHomologationNotCurrent =
    "ATENÇÃO! O Fornecedor informado não está com homologação vigente. Por favor verifique.";
// kTypeNotHomologatedStart + type + " - " + description + kTypeNotHomologatedEnd
inline constexpr const char* kTypeNotHomologatedStart = "ATENÇÃO! O Tipo de Material ";
// Type 12 with description Y reads "O Tipo de Material 12 - Y não está homologado para o
// fornecedor informado".
inline constexpr const char* kTypeNotHomologatedEnd =
    " não está homologado para o fornecedor informado. Por favor verifique.";

// ---- items: approval rules ---------------------------------------------------------------
// kNoApprovalRulesStart + "\"Estoque\"" + " para a Família: " + family + " - " + name +
// " e o " + "Grupo: " + group + " - " + name
inline constexpr const char* kNoApprovalRulesStart =
    "Essa solicitação não pode ser incluída no processo de compras porque não possui Regras de Alçada de compras "
    "tipo ";
// kDivergentRuleStart + family + " - " + name + " e o Grupo " + group + " - " + name + kDivergentRuleEnd
inline constexpr const char* kDivergentRuleStart =
    "Essa solicitação não pode ser incluída no processo de compras porque a Regra de Alçada para a Família ";
// Follows the group's name, hence the leading space: family 3 - A and group 7 - B read "a Família
// 3 - A e o Grupo 7 - B diverge da regra".
inline constexpr const char* kDivergentRuleEnd = " diverge da regra dos ítens já incluídos!";

// ---- commercial terms ----------------------------------------------------------------------
inline constexpr const char* kRegenerateOnChange = "Esta mudança irá regerar as parcelas! Deseja prosseguir?";
// The bare question; kRegenerateOnChange also warns that the change itself is what rebuilds the
// instalments.
inline constexpr const char* kRegenerateQuestion = "Deseja regerar as Parcelas?";
inline constexpr const char* kForecastBeforeInstalments =
    "ATENÇÃO! É necessário informar o Prazo de Entrega na aba Entrega antes de Gerar as Parcelas Pagamento. "
    "Por favor verifique.";
// kInstalmentsDivergeStart + instalments + kInstalmentsDivergeMiddle + total + kInstalmentsDivergeEnd
inline constexpr const char* kInstalmentsDivergeStart =
    "ATENÇÃO! O Valor Total das Parcelas das Condições Comerciais(R$ ";
// Closes the first amount's bracket and opens the second. The pieces supply only "R$ ", so both
// amounts must arrive already formatted as text.
inline constexpr const char* kInstalmentsDivergeMiddle = ") está divergente do Valor Total da Compra(R$ ";
inline constexpr const char* kInstalmentsDivergeEnd = "). Por favor verifique.";
// "Mais de 10" leaves ten itself out: the shortest justification that fits the wording has eleven
// characters.
inline constexpr const char* kJustificationRequired =
    "ATENÇÃO! A Categoria da Compra solicita que seja informado uma justificativa com mais de 10 caracteres. "
    "Por favor verifique.";
inline constexpr const char* kDeliveryForecastRequired =
    "ATENÇÃO! É obrigatório informar o Prazo Entrega. Por favor verifique";

// ---- closing and reopening -------------------------------------------------------------
inline constexpr const char* kCloseQuestion = "Confirma o Fechamento da Ordem de Compra Direta?";
inline constexpr const char* kReopenQuestion = "Confirma a Reabertura da Ordem de Compra Direta?";
// kPaymentDataPendingStart + supplier code + kPaymentDataPendingEnd
inline constexpr const char* kPaymentDataPendingStart = "Não foi possível Fechar a Ordem de Compra porque o Fornecedor ";
inline constexpr const char* kPaymentDataPendingEnd =
    " está com a Preferência de Pagamento e Dados Bancários incompletos! Por favor preencha essas informações para "
    "prosseguir!";

// ---- status texts of the view --------------------------------------------------------
inline constexpr const char* kPending = "Pendente";
// These are the view's own words, so accents and capitals count: code that compares a status with
// them stops matching when either side is respelled.
inline constexpr const char* kReleasedForApproval = "Liberado Aprovação";
inline constexpr const char* kApproved = "Aprovado";
inline constexpr const char* kRejected = "Reprovado";
inline constexpr const char* kAwaitingReceipt = "Aguardando Recebimento";
inline constexpr const char* kReceiptOverdue = "Recebimento em Atraso";

}  // namespace quelm::purchase_orders
