#include "foundation/date_names.h"

#include <array>

namespace quelm::foundation {

std::string NomeMes(uint8_t mes) {
    static const std::array<const char*, 12> names{
        "Janeiro", "Fevereiro", "Março",    "Abril",   "Maio",     "Junho",
        "Julho",   "Agosto",    "Setembro", "Outubro", "Novembro", "Dezembro"};
    return mes >= 1 && mes <= 12 ? names[mes - 1] : "";
}

void DecodificaDataHora(TDataHoraDecodificada& registro, TDateTime valor) {
    const DateParts date = DecodeDate(valor);
    const TimeParts time = DecodeTime(valor);
    registro.Ano = static_cast<uint16_t>(date.year);
    registro.Mes = static_cast<uint16_t>(date.month);
    registro.Dia = static_cast<uint16_t>(date.day);
    registro.Hora = static_cast<uint16_t>(time.hour);
    registro.Minuto = static_cast<uint16_t>(time.minute);
    registro.Segundo = static_cast<uint16_t>(time.second);
    registro.Milissegundo = static_cast<uint16_t>(time.millisecond);
}

}  // namespace quelm::foundation
