/*
 * A product gathers its classification, lots, capacity divisions, branches and organisation
 * entries by nesting other wire classes, while the apportionment list refers to a product only by
 * code and description. Freight value nests one ICMS and one ISS object beside its own totals and
 * takes its extra components as an array. The lists only declare fields: no row computes an amount
 * or ties a total to its parts, so the code that fills the objects must keep them consistent.
 * Amounts, rates and percentages are XSDecimal rows of kind OBJECT, and the flags beside them are
 * plain Boolean values.
 */
#pragma once
// Products, freight apportionment over products and components, warehouse,
// freight value with its ICMS and ISS.
//
// Field lists by wire identity (naming: platform/soap/data_contract.h); a
// contract expands them with QUELM_SOAP_CLASS after declaring its wire::
// aliases.

// ---- Dominio.ObjetosDeValor.Embarcador.Pedido

#define WIRE_FIELDS_Embarcador_Pedido_RateioFreteProdutoComponentes(X)     \
    X(VALUE, CodigoIntegracaoComponente, soap::String, soap::kNoMark, "")  \
    X(VALUE, DescricaoComponente, soap::String, soap::kNoMark, "")         \
    X(OBJECT, ValorRateadoComponete, soap::XSDecimal, soap::kNoMark, "")

// Apportionment has two levels: one entry per product, and within it ListaRateioComponentes with
// one item per freight component, each item having a code, a description and an amount. An entry
// with two components is thus one RateioFreteProduto holding two RateioFreteProdutoComponentes
// items, and the product's fields are not repeated for each component. The product, cargo and
// order are named by text and not by nested objects. Text keeps leading zeros, so "007" stays
// three characters where an Integer row would leave 7. ValorRateado and the more specific amounts
// are independent fields, and nothing here derives one from another.
#define WIRE_FIELDS_Embarcador_Pedido_RateioFreteProduto(X)                                                                                            \
    X(VALUE, ChaveNFe, soap::String, soap::kNoMark, "")                                                                                                \
    X(VALUE, CodigoProduto, soap::String, soap::kNoMark, "")                                                                                           \
    X(VALUE, DescricaoProduto, soap::String, soap::kNoMark, "")                                                                                        \
    X(OBJECTS, ListaRateioComponentes, wire::Embarcador_Pedido::ArrayOfRateioFreteProdutoComponentes, soap::kNoMark, "RateioFreteProdutoComponentes")  \
    X(VALUE, NumeroCarga, soap::String, soap::kNoMark, "")                                                                                             \
    X(VALUE, NumeroPedido, soap::String, soap::kNoMark, "")                                                                                            \
    X(OBJECT, ValorRateado, soap::XSDecimal, soap::kNoMark, "")                                                                                        \
    X(OBJECT, ValorRateadoFreteLiquido, soap::XSDecimal, soap::kNoMark, "")                                                                            \
    X(OBJECT, ValorRateadoICMS, soap::XSDecimal, soap::kNoMark, "")                                                                                    \
    X(OBJECT, ValorRateadoValePedagio, soap::XSDecimal, soap::kNoMark, "")

// Coluna and Piso are the rows here that carry marks, and both carry the same pair: kOptional |
// kNillable. The flags are separate bits joined into one argument: 0x0004 for kNillable and 0x0001
// for kOptional give 0x0005, the value the provider parameter policy uses for its method entries.
// Changing either mark changes what X receives for that field, so code that reads the two integers
// should tell a missing position from position 0. Capacidade, Quantidade and QuantidadePlanejada
// are decimals and can hold fractions, while the positions are whole numbers. The unit is a nested
// object, not text as in Produto.
#define WIRE_FIELDS_Embarcador_Pedido_ProdutoDivisaoCapacidade(X)                           \
    X(OBJECT, Capacidade, soap::XSDecimal, soap::kNoMark, "")                               \
    X(VALUE, Coluna, soap::Integer, soap::kOptional | soap::kNillable, "")                  \
    X(VALUE, Descricao, soap::String, soap::kNoMark, "")                                    \
    X(VALUE, Piso, soap::Integer, soap::kOptional | soap::kNillable, "")                    \
    X(OBJECT, Quantidade, soap::XSDecimal, soap::kNoMark, "")                               \
    X(OBJECT, QuantidadePlanejada, soap::XSDecimal, soap::kNoMark, "")                      \
    X(OBJECT, UnidadeDeMedida, wire::Embarcador_Carga::UnidadeDeMedida, soap::kNoMark, "")

// This class only identifies the packaging. The figures that go with it, QuantidadeEmbalagem and
// PesoTotalEmbalagem, are rows of Produto, so one packaging type can be described the same way on
// many products whose quantities differ. Code that needs a packaging weight must therefore read
// the product and not this object.
#define WIRE_FIELDS_Embarcador_Pedido_TipoEmbalagem(X)           \
    X(VALUE, CodigoIntegracao, soap::String, soap::kNoMark, "")  \
    X(VALUE, Descricao, soap::String, soap::kNoMark, "")

// The order is ordinal, so capitals sort before small letters: CSTICMS precedes Camada, and
// CodigoProduto precedes CodigocEAN. Similar names are distinct fields with their own values:
// CodigoEAN and CodigocEAN, QtdPalet and QuantidadePallet, Altura and AlturaCM. Box counts are
// Integer, but Quantidade and the pallet and packaging quantities are XSDecimal, so moving a value
// between them can lose a fraction: 2.5 does not fit a box count. Filiais and Organizacao name
// both the array field and its items, so the same name occurs at two nested levels. Imuno is the
// one row with marks.
#define WIRE_FIELDS_Embarcador_Pedido_Produto(X)                                                                                                \
    X(OBJECT, Altura, soap::XSDecimal, soap::kNoMark, "")                                                                                       \
    X(OBJECT, AlturaCM, soap::XSDecimal, soap::kNoMark, "")                                                                                     \
    X(VALUE, Atualizar, soap::Boolean, soap::kNoMark, "")                                                                                       \
    X(VALUE, CSTICMS, soap::String, soap::kNoMark, "")                                                                                          \
    X(OBJECT, Camada, soap::XSDecimal, soap::kNoMark, "")                                                                                       \
    X(VALUE, Canal, soap::String, soap::kNoMark, "")                                                                                            \
    X(VALUE, CanalDistribuicao, soap::String, soap::kNoMark, "")                                                                                \
    X(VALUE, ClasseLogistica, soap::String, soap::kNoMark, "")                                                                                  \
    X(VALUE, Codigo, soap::Integer, soap::kNoMark, "")                                                                                          \
    X(VALUE, CodigoDocumentacao, soap::String, soap::kNoMark, "")                                                                               \
    X(VALUE, CodigoEAN, soap::String, soap::kNoMark, "")                                                                                        \
    X(VALUE, CodigoGrupoProduto, soap::String, soap::kNoMark, "")                                                                               \
    X(VALUE, CodigoNCM, soap::String, soap::kNoMark, "")                                                                                        \
    X(VALUE, CodigoNFCI, soap::String, soap::kNoMark, "")                                                                                       \
    X(VALUE, CodigoOrganizacao, soap::String, soap::kNoMark, "")                                                                                \
    X(VALUE, CodigoProduto, soap::String, soap::kNoMark, "")                                                                                    \
    X(VALUE, CodigocEAN, soap::String, soap::kNoMark, "")                                                                                       \
    X(OBJECT, Comprimento, soap::XSDecimal, soap::kNoMark, "")                                                                                  \
    X(OBJECT, ComprimentoCM, soap::XSDecimal, soap::kNoMark, "")                                                                                \
    X(VALUE, DescricaoGrupoProduto, soap::String, soap::kNoMark, "")                                                                            \
    X(VALUE, DescricaoProduto, soap::String, soap::kNoMark, "")                                                                                 \
    X(OBJECT, EnderecoProduto, wire::Embarcador_Produtos::EnderecoProduto, soap::kNoMark, "")                                                   \
    X(OBJECTS, Filiais, wire::WebService_Pedido::ArrayOfFiliais, soap::kNoMark, "Filiais")                                                      \
    X(OBJECT, FinalidadeProduto, wire::Embarcador_Pedido::FinalidadeProduto, soap::kNoMark, "")                                                 \
    X(VALUE, IdDemanda, soap::String, soap::kNoMark, "")                                                                                        \
    X(VALUE, Imuno, soap::Integer, soap::kOptional | soap::kNillable, "")                                                                       \
    X(VALUE, InativarCadastro, soap::Boolean, soap::kNoMark, "")                                                                                \
    X(OBJECT, Largura, soap::XSDecimal, soap::kNoMark, "")                                                                                      \
    X(OBJECT, LarguraCM, soap::XSDecimal, soap::kNoMark, "")                                                                                    \
    X(OBJECT, Lastro, soap::XSDecimal, soap::kNoMark, "")                                                                                       \
    X(OBJECT, LinhaSeparacao, wire::Embarcador_Pedido::LinhaSeparacao, soap::kNoMark, "")                                                       \
    X(OBJECT, MarcaProduto, wire::Embarcador_Pedido::MarcaProduto, soap::kNoMark, "")                                                           \
    X(OBJECT, MetroCubito, soap::XSDecimal, soap::kNoMark, "")                                                                                  \
    X(VALUE, Observacao, soap::String, soap::kNoMark, "")                                                                                       \
    X(VALUE, ObservacaoCarga, soap::String, soap::kNoMark, "")                                                                                  \
    X(OBJECTS, Organizacao, wire::WebService_Pedido::ArrayOfOrganizacao, soap::kNoMark, "Organizacao")                                          \
    X(VALUE, OrigemMercadoria, soap::String, soap::kNoMark, "")                                                                                 \
    X(VALUE, PalletFechado, soap::Boolean, soap::kNoMark, "")                                                                                   \
    X(OBJECT, PesoLiquidoUnitario, soap::XSDecimal, soap::kNoMark, "")                                                                          \
    X(OBJECT, PesoTotalEmbalagem, soap::XSDecimal, soap::kNoMark, "")                                                                           \
    X(OBJECT, PesoUnitario, soap::XSDecimal, soap::kNoMark, "")                                                                                 \
    X(OBJECTS, ProdutoDivisoesCapacidade, wire::Embarcador_Pedido::ArrayOfProdutoDivisaoCapacidade, soap::kNoMark, "ProdutoDivisaoCapacidade")  \
    X(OBJECTS, ProdutoLotes, wire::Embarcador_NFe::ArrayOfLote, soap::kNoMark, "Lote")                                                          \
    X(OBJECT, QtdPalet, soap::XSDecimal, soap::kNoMark, "")                                                                                     \
    X(OBJECT, Quantidade, soap::XSDecimal, soap::kNoMark, "")                                                                                   \
    X(VALUE, QuantidadeCaixa, soap::Integer, soap::kNoMark, "")                                                                                 \
    X(VALUE, QuantidadeCaixaPorPallet, soap::Integer, soap::kNoMark, "")                                                                        \
    X(VALUE, QuantidadeCaixasVazias, soap::Integer, soap::kNoMark, "")                                                                          \
    X(VALUE, QuantidadeCaixasVaziasPlanejadas, soap::Integer, soap::kNoMark, "")                                                                \
    X(OBJECT, QuantidadeEmbalagem, soap::XSDecimal, soap::kNoMark, "")                                                                          \
    X(OBJECT, QuantidadePallet, soap::XSDecimal, soap::kNoMark, "")                                                                             \
    X(OBJECT, QuantidadePlanejada, soap::XSDecimal, soap::kNoMark, "")                                                                          \
    X(VALUE, QuantidadePorCaixa, soap::Integer, soap::kNoMark, "")                                                                              \
    X(VALUE, Setor, soap::String, soap::kNoMark, "")                                                                                            \
    X(VALUE, SetorLogistica, soap::String, soap::kNoMark, "")                                                                                   \
    X(VALUE, SiglaModalidade, soap::String, soap::kNoMark, "")                                                                                  \
    X(VALUE, SiglaUnidade, soap::String, soap::kNoMark, "")                                                                                     \
    X(VALUE, TemperaturaTransporte, soap::String, soap::kNoMark, "")                                                                            \
    X(OBJECT, TipoEmbalagem, wire::Embarcador_Pedido::TipoEmbalagem, soap::kNoMark, "")                                                         \
    X(VALUE, UnidadeMedida, soap::String, soap::kNoMark, "")                                                                                    \
    X(OBJECT, ValorDesconto, soap::XSDecimal, soap::kNoMark, "")                                                                                \
    X(OBJECT, ValorTotal, soap::XSDecimal, soap::kNoMark, "")                                                                                   \
    X(OBJECT, ValorUnitario, soap::XSDecimal, soap::kNoMark, "")

// Anyone adding a row to this or another list must end every line but the last with a backslash,
// with nothing after it. Keep // comments out of the body: lines are joined before comments are
// removed, so such a comment would swallow all the rows below it. A blank line after the last row
// keeps the next text out of the macro, even if a stray backslash is left at the end.
#define WIRE_FIELDS_Embarcador_Pedido_Deposito(X)                \
    X(VALUE, CodigoIntegracao, soap::String, soap::kNoMark, "")  \
    X(VALUE, Descricao, soap::String, soap::kNoMark, "")

// ---- Dominio.ObjetosDeValor.Embarcador.Frete

#define WIRE_FIELDS_Embarcador_Frete_FreteValor(X)                                                                               \
    X(OBJECTS, ComponentesAdicionais, wire::Embarcador_Frete::ArrayOfComponenteAdicional, soap::kNoMark, "ComponenteAdicional")  \
    X(OBJECT, FreteFilialEmissora, soap::XSDecimal, soap::kNoMark, "")                                                           \
    X(OBJECT, FreteProprio, soap::XSDecimal, soap::kNoMark, "")                                                                  \
    X(OBJECT, ICMS, wire::Embarcador_ICMS::ICMS, soap::kNoMark, "")                                                              \
    X(OBJECT, ISS, wire::Embarcador_ISS::ISS, soap::kNoMark, "")                                                                 \
    X(OBJECT, ValorAReceberSemImpostoIncluso, soap::XSDecimal, soap::kNoMark, "")                                                \
    X(OBJECT, ValorPrestacaoServico, soap::XSDecimal, soap::kNoMark, "")                                                         \
    X(OBJECT, ValorTotalAReceber, soap::XSDecimal, soap::kNoMark, "")

// ---- Dominio.ObjetosDeValor.Embarcador.ICMS

#define WIRE_FIELDS_Embarcador_ICMS_ICMS(X)                               \
    X(OBJECT, Aliquota, soap::XSDecimal, soap::kNoMark, "")               \
    X(VALUE, CST, soap::String, soap::kNoMark, "")                        \
    X(VALUE, ExibirNaDacte, soap::Boolean, soap::kNoMark, "")             \
    X(VALUE, IncluirICMSBC, soap::Boolean, soap::kNoMark, "")             \
    X(VALUE, ObservacaoCTe, soap::String, soap::kNoMark, "")              \
    X(OBJECT, PercentualInclusaoBC, soap::XSDecimal, soap::kNoMark, "")   \
    X(OBJECT, PercentualReducaoBC, soap::XSDecimal, soap::kNoMark, "")    \
    X(VALUE, SimplesNacional, soap::Boolean, soap::kNoMark, "")           \
    X(OBJECT, ValorBaseCalculoICMS, soap::XSDecimal, soap::kNoMark, "")   \
    X(OBJECT, ValorCreditoPresumido, soap::XSDecimal, soap::kNoMark, "")  \
    X(OBJECT, ValorICMS, soap::XSDecimal, soap::kNoMark, "")              \
    X(OBJECT, ValorTotalTributos, soap::XSDecimal, soap::kNoMark, "")

// ---- Dominio.ObjetosDeValor.Embarcador.ISS

#define WIRE_FIELDS_Embarcador_ISS_ISS(X)                               \
    X(OBJECT, Aliquota, soap::XSDecimal, soap::kNoMark, "")             \
    X(VALUE, IncluirISSBaseCalculo, soap::Boolean, soap::kNoMark, "")   \
    X(OBJECT, PercentualRetencao, soap::XSDecimal, soap::kNoMark, "")   \
    X(OBJECT, ValorBaseCalculoISS, soap::XSDecimal, soap::kNoMark, "")  \
    X(OBJECT, ValorISS, soap::XSDecimal, soap::kNoMark, "")             \
    X(OBJECT, ValorRetencaoISS, soap::XSDecimal, soap::kNoMark, "")
