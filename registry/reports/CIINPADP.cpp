/*
 * Holds the constants that make DividendoTitulos report dividends paid in participations of funds.
 * With the last flag on, the base prints a totals block for each fund instead of a single one.
 */
#include "registry/reports/CIINPADP.h"

namespace ciinpadp_cpp {

// The extra parameter brings its own line break and comma because Llamada appends it directly
// after the type.
constexpr VarianteDividendo kVariante{
    {"CIINPADP",
     "Código de SAFI",
     "Fondo de inversión",
     "Nombre del inversionista",
     "Cantidad de participaciones (descendente)",
     "LISTA BENEFICIARIOS PAGO DE DIVIDENDOS EN PARTICIPACIONES",
     "Debe indicar la SAFI",
     "Error al obtener lista de beneficiarios", false},
    "\r\n,@origen='FCE'",
    "INFORME DE BENEFICIARIOS PAGO DE DIVIDENDOS EN PARTICIPACIONES",
    "SAFI: ",
    "  SUCESO FINANCIERO NÚMERO: ",
    "Fecha pago del dividendo: ",
    "Factor dividendo en participaciones: ",
    7,
    false,
    false,
    true,
    "        Número de documento                                                                                             Monto    ",
    "TIN       de identificación Nombre del inversionista                          Saldo      Dividendo       Fracción    fracción INS",
    "- TIN (Tipo de inversionista): ",
    "_DivAcciones.TXT"};

}  // namespace ciinpadp_cpp

CIINPADP::CIINPADP(QWidget* padre) : DividendoTitulos(ciinpadp_cpp::kVariante, padre) {}
