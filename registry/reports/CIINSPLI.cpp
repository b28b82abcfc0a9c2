/*
 * Holds the constants that make DividendoTitulos report a share split. With the split flag on, the
 * base prints four share columns instead of two, which adds 30 characters to a line, and the font
 * size is 6.
 */
#include "registry/reports/CIINSPLI.h"

namespace ciinspli_cpp {

// The column headings must match the widths used in Cantidades: four fields of 14, then 14 and 11.
constexpr VarianteDividendo kVariante{
    {"CIINSPLI",
     "Código de emisor",
     "Número de suceso",
     "Nombre del accionista",
     "Cantidad de acciones (descendente)",
     "LISTA BENEFICIARIOS \"SPLIT\" ACCIONARIO",
     "Debe indicar un emisor",
     "Error al obtener lista de beneficiarios", false},
    "\r\n,@tipo_suceso='SP'",
    "INFORME DE BENEFICIARIOS DE 'SPLIT' DE ACCIONES",
    "ENTE EMISOR: ",
    "                     SUCESO FINANCIERO NÚMERO: ",
    "Fecha pago del 'split': ",
    "Factor del 'split': ",
    6,
    false,
    true,
    false,
    "        Número de documento                                          ......Saldo en acciones...... ......Acciones a sumar.......                      Monto    ",
    "TAC       de identificación Nombre del accionista                               CEB            CFB            CEB            CFB       Fracción    fracción INS",
    "- TAC (Tipo de accionista): ",
    "Split.TXT"};

}  // namespace ciinspli_cpp

CIINSPLI::CIINSPLI(QWidget* padre) : DividendoTitulos(ciinspli_cpp::kVariante, padre) {}
