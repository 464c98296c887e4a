/*
 * Checks the Portuguese month names, with an empty text for numbers outside 1 to 12, and the
 * splitting of a date-time into its parts.
 */
#include "foundation/date_names.h"

#include <gtest/gtest.h>

namespace quelm::foundation {
namespace {

TEST(NomeMes, PortugueseNamesOfTheTwelveMonths) {
    EXPECT_EQ(NomeMes(1), "Janeiro");
    EXPECT_EQ(NomeMes(3), "Março");
    EXPECT_EQ(NomeMes(12), "Dezembro");
    EXPECT_EQ(NomeMes(0), "");
    EXPECT_EQ(NomeMes(13), "");
}

TEST(DecodificaDataHora, FillsEveryPart) {
    TDataHoraDecodificada partes;
    // Date and time add up to one value; the seven expected parts all differ, so two swapped
    // fields would show.
    DecodificaDataHora(partes, EncodeDate(2026, 3, 14) + EncodeTime(10, 5, 7, 250));
    EXPECT_EQ(partes.Ano, 2026);
    EXPECT_EQ(partes.Mes, 3);
    EXPECT_EQ(partes.Dia, 14);
    EXPECT_EQ(partes.Hora, 10);
    EXPECT_EQ(partes.Minuto, 5);
    EXPECT_EQ(partes.Segundo, 7);
    EXPECT_EQ(partes.Milissegundo, 250);
}

}  // namespace
}  // namespace quelm::foundation
