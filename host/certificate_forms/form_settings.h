#pragma once
// Filling a certificate form by the names of its controls and working fields,
// as the user would type into it before a print: an edit or memo takes the
// text (edits that turn text into upper case do so), a check box "1"/"0" or
// "True"/"False", the radio group an item number, a date edit a date in the
// short date format ("" for none), a time edit "hh:mm" or "hh:mm:ss"; a
// working field takes its value (whole numbers for the integer fields,
// numbers for the totals, "1"/"0" for the flags, any text for the texts).
// The order grid DBGrid2 takes order numbers "N,N...": exactly the rows of
// Q_Pedidos with those SEQUENCIAL_PEDIDO become its selection, in that order
// ("" selects none).
#include <string>

namespace quelm::host {

class TF_CertificadoInspecao;
class TF_CertificadoInspecaoAvulsa;

// Sets the control or working field of that name (case-insensitive).
// Raises quelm::Exception when the form has nothing of that name, or has it
// but it is not a value the user fills (a dataset, a report, the order's
// observation memo), or when DBGrid2 shows no order of a number given (the
// message names it); EConvertError when the value does not fit.
void setFormValue(TF_CertificadoInspecao& form, const std::string& name, const std::string& value);
void setFormValue(TF_CertificadoInspecaoAvulsa& form, const std::string& name, const std::string& value);

}  // namespace quelm::host
