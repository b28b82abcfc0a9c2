#include "picklists/CICDOPAN.h"

#include <QLineEdit>

#include "foundation/ModUtil_Parametros.h"
#include "picklists/OperacionesCustodia.h"

namespace cicdopan_cpp {

// Built at first use: the shared boxes may not exist yet while statics start.
const DisenoConsulta& Diseno() {
  static const DisenoConsulta diseno{
    "CICDOPAN",
    "Consulta de operaciones anotadas",
    "c.nem_dep, c.cod_cta+c.cod_sub, e.num_isi, c.operacion, da.anotacion, "
    "convert(char(10),e.fec_ven,103), sum(da.monto+da.agregado-da.devuelto), c.nem_emi, "
    "c.nem_ins, c.cod_custodio, c.num_cuenta, c.nem_suc, e.cod_emi",
    "marbo..CEMISION e, custodia..INT_CUSTODIA c, marbo..CECUENTA u, "
    "custodia..INT_ANOTACION_CUSTODIA da, custodia..INT_ANOTACION a",
    "e.nem_emi=c.nem_emi and e.nem_ins=c.nem_ins and e.cod_emi=c.cod_emi and e.est_emi='I'"
    " and c.nem_dep=u.nem_dep and c.nem_suc=u.nem_suc and c.cod_cta=u.cod_cta"
    " and c.cod_sub=u.cod_sub and c.cod_cta=da.cod_cta and c.cod_sub=da.cod_sub"
    " and c.cod_custodio=da.cod_custodio and c.num_cuenta=da.num_cuenta"
    " and c.nem_emi=da.nem_emi and c.nem_ins=da.nem_ins and c.cod_emi=da.cod_emi"
    " and c.operacion=da.operacion and c.nem_dep=a.nem_dep and c.nem_suc=a.nem_suc"
    " and da.anotacion=a.anotacion",
    "da.monto+da.agregado-da.devuelto>0",
    "c.nem_dep,c.nem_suc,c.operacion",
    {"Depositante", "Cliente", "Emisión", "Operación", "Anotación", "Vencimiento", "Saldo",
     "Emisor", "Instrumento", "Custodio", "Cuenta", "", ""},
    CajasOperacionesCustodia()};
  return diseno;
}

}  // namespace cicdopan_cpp

CICDOPAN::CICDOPAN(QWidget* padre) : FormaCodigos(cicdopan_cpp::Diseno(), padre) {
  FormateeColumna(*this, 4, "#,##0");
  FormateeColumna(*this, 6, "#,##0.00");
}

void CICDOPAN::AjusteConsulta() {
  fConsulta.InicieConBusqueda = false;
  fConsulta.Sql_agrupado = QStringLiteral(
      "c.nem_dep, c.cod_cta, c.cod_sub, e.num_isi, c.operacion, da.anotacion, e.fec_ven, "
      "c.nem_emi, c.nem_ins, c.cod_custodio, c.num_cuenta, c.nem_suc, e.cod_emi");
}

void CICDOPAN::Preestablezca() {
  PermitaNombreCuenta(*this);
  if (ModUtil::DevuelvaParametro("i") == QLatin1String("BOLSA")) return;
  Fije(Caja("txNem_dep"), ModUtil::DevuelvaParametro("t"));
  Fije(Caja("txNem_suc"), ModUtil::DevuelvaParametro("e"));
}

void CICDOPAN::conDevuelvaValores() { Devuelva(3, pOperacion); }
