/*
 * Supplies the table of texts, queries, procedures and fields that makes the ClientesRecibidos
 * screen work on clients assigned to received titles. The class adds no behaviour: its constructor
 * hands that table to the base with the transfer, operation and title it was given.
 */
#include "intl/transfers/CIMACLRE.h"

namespace cimaclre_cpp {

using enum claCampo::Bandera;

// The values are matched by position, so their order must not change. The eight grid columns
// follow the eight expressions of the first query, and those listed with 0 still bring the
// transfer, operation, title and account codes. The account name is looked up under the transfer's
// receiving depositant and branch.
const VarianteClientes kTitulo = {
    "CIMACLRE",
    "Clientes asignados a títulos recibidos",
    "INT_CLIENTE_RECIBO_REG",
    "d.cuenta+d.subcuenta,c.des_cta+c.des_suc,d.facial,d.traspaso,d.operacion,\r\nd.titulo,d.cuenta,d.subcuenta",
    "custodia..INT_TRASPASO_DIRECTO t,custodia..INT_CLIENTE_RECIBO_REG d,\r\n"
    "custodia..INT_TITULO_RECIBO_REG dt, marbo..CECUENTA c\r\n",
    "t.traspaso=dt.traspaso\r\n"
    "and dt.traspaso=d.traspaso and dt.operacion=d.operacion\r\n"
    "and dt.titulo=d.titulo\r\n"
    "and t.dep_rec=c.nem_dep and t.suc_rec=c.nem_suc\r\n"
    "and d.cuenta=c.cod_cta and d.subcuenta=c.cod_sub",
    "sp_alta_INT_CLIENTE_REC_REG",
    "sp_cambio_INT_CLIENTE_REC_REG",
    "sp_baja_INT_CLIENTE_REC_REG",
    "d.operacion, dt.titulo",
    "custodia..INT_TRASPASO_DIRECTO t, custodia..INT_DETALLE_RECIBO_REG d, custodia..INT_TITULO_RECIBO_REG dt",
    "t.traspaso=d.traspaso\r\nand d.traspaso=dt.traspaso and d.operacion=dt.operacion",
    {"txOperacion", "txTitulo"},
    true,
    "INT_TITULO_RECIBO_REG",
    false,
    true,
    {{"Cliente", 900}, {"Nombre", 3990}, {"Valor facial", 1500, "#,##0.00"}, {"Traspaso", 0}, {"Operación", 0},
     {"Título", 0}, {"Cuenta", 0}, {"Subcuenta", 0}},
    {
        {"txOperacion", "Número de operación", "d", "operacion", "C", kLlave, 5, "Número de la operación", 12},
        {"txTitulo", "Número de título", "d", "titulo", "C", kLlave, 6, "Número de título", 12},
        {"txFacial", "Valor facial", "", "dt.facial", "N", kSinTabla, 0, "Valor facial a traspasar"},
        {"txAsignado", "Asignado", "", "dt.asignado", "N", kSinTabla, 0, "Valor facial asignado"},
    },
};

}  // namespace cimaclre_cpp

CIMACLRE::CIMACLRE(std::int32_t traspaso, const QString& operacion, const QString& titulo, QWidget* padre)
    : ClientesRecibidos(cimaclre_cpp::kTitulo, traspaso, operacion, titulo, padre) {}
