/*
 * Holds the constants that turn the shared DividendoTitulos report into the one for dividends paid
 * in shares. No logic is added: the query, headings, totals and holder lines come from the base
 * class, steered by these values.
 */
#include "registry/reports/CIINPADA.h"

namespace ciinpada_cpp {

// Values are positional and must follow the member order of VarianteDividendo.
constexpr VarianteDividendo kVariante{
    {"CIINPADA",
     "Código de emisor",
     "Número de suceso",
     "Nombre del accionista",
     "Cantidad de acciones (descendente)",
     "LISTA BENEFICIARIOS PAGO DE DIVIDENDOS EN ACCIONES",
     "Debe indicar un emisor",
     "Error al obtener lista de beneficiarios", false},
    "",
    "INFORME DE BENEFICIARIOS PAGO DE DIVIDENDOS EN ACCIONES",
    "ENTE EMISOR: ",
    "                     SUCESO FINANCIERO NÚMERO: ",
    "Fecha pago del dividendo: ",
    "Factor dividendo en acciones: ",
    7,
    true,
    false,
    false,
    "        Número de documento                                                                                             Monto    ",
    "TAC       de identificación Nombre del accionista                             Saldo      Dividendo       Fracción    fracción INS",
    "- TAC (Tipo de accionista): ",
    "_DivAcciones.TXT"};

}  // namespace ciinpada_cpp

// The base keeps a reference to kVariante, which therefore needs static storage.
CIINPADA::CIINPADA(QWidget* padre) : DividendoTitulos(ciinpada_cpp::kVariante, padre) {}
