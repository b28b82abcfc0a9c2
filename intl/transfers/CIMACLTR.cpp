/*
 * Describes, in one constant, the screen that shares a received operation among the receiver's
 * clients, and hands it to the ClientesRecibidos constructor. The behaviour lives in that base;
 * what is set here is the SQL text, the procedure names, the grid columns and the fields.
 */
#include "intl/transfers/CIMACLTR.h"

namespace cimacltr_cpp {

using enum claCampo::Bandera;

// The alias d changes meaning between the two queries: in the first it is the client rows and dt
// the operation's detail, in the second it is the detail itself. The fields use the first query's
// aliases. Order counts too: the six columns of the second select line up with the six box names
// after it, and txOperacion's 5 is the 1-based place of d.operacion in the first select.
const VarianteClientes kOperacion = {
    "CIMACLTR",
    "Clientes asignados a operaciones recibidas",
    "INT_CLIENTE_RECIBO_INT",
    "d.cuenta+d.subcuenta,c.des_cta+c.des_suc,d.facial,d.traspaso,d.operacion,d.cuenta,d.subcuenta",
    "custodia..INT_TRASPASO_DIRECTO t,custodia..INT_CLIENTE_RECIBO_INT d,\r\n"
    "custodia..INT_CUSTODIO u, custodia..INT_DETALLE_RECIBO_INT dt,\r\nmarbo..CECUENTA c",
    "t.traspaso=dt.traspaso and dt.cod_custodio=u.cod_custodio\r\n"
    "and dt.traspaso=d.traspaso and dt.operacion=d.operacion\r\n"
    "and t.dep_rec=c.nem_dep and t.suc_rec=c.nem_suc\r\n"
    "and d.cuenta=c.cod_cta and d.subcuenta=c.cod_sub",
    "sp_alta_INT_CLIENTE_RECIBO_INT",
    "sp_cambio_INT_CLIENTE_RECIBO_I",
    "sp_baja_INT_CLIENTE_RECIBO_INT",
    "d.operacion, d.cod_custodio, d.num_cuenta, d.nem_emi, d.nem_ins, d.cod_emi",
    "custodia..INT_TRASPASO_DIRECTO t, custodia..INT_DETALLE_RECIBO_INT d, custodia..INT_CUSTODIO u",
    "t.traspaso=d.traspaso and d.cod_custodio=u.cod_custodio",
    {"txOperacion", "txCod_custodio", "txCod_cuenta", "txNem_emi", "txNem_ins", "txCod_emi"},
    false,
    "INT_DETALLE_RECIBO_INT",
    true,
    false,
    {{"Cliente", 900}, {"Nombre", 3990}, {"Valor facial", 1500, "#,##0.00"}, {"Traspaso", 0}, {"Operación", 0},
     {"Cuenta", 0}, {"Subcuenta", 0}},
    {
        {"txOperacion", "Número de operación", "d", "operacion", "C", kLlave, 5, "Número de la operación", 12},
        {"txCod_custodio", "Código de custodio", "dt", "cod_custodio", "N", kSinTabla, 0, "Código de custodio"},
        {"txCod_cuenta", "Cuenta", "dt", "num_cuenta", "C", kSinTabla, 0, "Número de cuenta en custodio"},
        {"txNem_emi", "Emisión", "dt", "nem_emi", "C", kSinTabla, 0, "Código de emisor"},
        {"txNem_ins", "", "dt", "nem_ins", "C", kSinTabla, 0, "Código de instrumento"},
        {"txCod_emi", "", "dt", "cod_emi", "C", kSinTabla, 0, "Número de Isin"},
        {"txFacial", "Valor facial", "dt", "facial", "N", kSinTabla | kConsultable, 0, "Valor facial a traspasar"},
        {"txAsignado", "Asignado", "dt", "asignado", "N", kSinTabla, 0, "Valor facial asignado"},
    },
};

}  // namespace cimacltr_cpp

// No title is passed up: the transfer and the operation are what tie these rows to their detail.
CIMACLTR::CIMACLTR(std::int32_t traspaso, const QString& operacion, QWidget* padre)
    : ClientesRecibidos(cimacltr_cpp::kOperacion, traspaso, operacion, QString(), padre) {}
