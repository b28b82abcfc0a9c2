#include "picklists/CICDTICU.h"

#include <QLineEdit>

#include "foundation/Funciones_Varias.h"
#include "picklists/OperacionesCustodia.h"

namespace cicdticu_cpp {

const DisenoConsulta kDiseno{
    "CICDTICU",
    "Consulta de operaciones en custodia regional (resumidas)",
    "c.nem_dep, c.nem_suc, c.cod_cta+c.cod_sub, c.operacion, convert(char(10),c.fecha_vencim,103), "
    "sum(c.monto-c.monto_liquidado-c.monto_proceso-monto_anotado), l.nem_emi, l.nem_ins, "
    "lo.cod_custodio",
    "custodia..INT_TITULO c, marbo..CECUENTA u, custodia..INT_LOTE_VALOR l, custodia..INT_LOTE lo",
    "c.nem_dep=u.nem_dep and c.nem_suc=u.nem_suc and c.cod_cta=u.cod_cta and c.cod_sub=u.cod_sub"
    " and c.lote=l.lote and c.consecutivo=l.consecutivo and l.lote=lo.lote",
    "",
    "c.nem_dep,c.nem_suc,c.fecha_vencim,c.operacion",
    {"Depositante", "Sucursal", "Cuenta", "Operación", "Vencimiento", "Saldo", "Emisor",
     "Instrumento", "Custodio"},
    {
        {"txNem_dep", "nem_dep", "c", "Código de depositante"},
        {"txNem_suc", "nem_suc", "c", "Código de sucursal"},
        {"txCod_cuenta", "c.cod_cta+c.cod_sub", "", "Código de cuenta"},
        {"txNom_cuenta", "u.des_cta+u.des_suc", "", "Nombre de la cuenta"},
        {"txNem_emi", "nem_emi", "l", "Código de ente emisor"},
        {"txNem_ins", "nem_ins", "l", "Código de instrumento"},
        {"txOperacion", "operacion", "c", "Número de operación"},
        {"txFec_ven", "fecha_vencim", "c", "Fecha de vencimiento", "F"},
        {"txCustodio", "cod_custodio", "lo", "Código de custodio", "N"}}};

}  // namespace cicdticu_cpp

CICDTICU::CICDTICU(QWidget* padre) : FormaCodigos(cicdticu_cpp::kDiseno, padre) {
  FormateeColumna(*this, 5, "#,##0.00");
}

void CICDTICU::AjusteConsulta() {
  fConsulta.InicieConBusqueda = false;
  fConsulta.Sql_agrupado = QStringLiteral(
      "c.nem_dep, c.nem_suc, c.cod_cta, c.cod_sub, c.operacion, c.fecha_vencim, l.nem_emi, "
      "l.nem_ins, lo.cod_custodio");
  fConsulta.Sql_teniendo =
      QStringLiteral("sum(c.monto-c.monto_liquidado-c.monto_proceso-monto_anotado)>0");
  PermitaNombreCuenta(*this);
}

void CICDTICU::Preestablezca() { CopieValorInicial(); }

void CICDTICU::CopieValorInicial() {
  Fije(Caja("txNem_dep"), pDepositante.Texto());
  Fije(Caja("txNem_suc"), pSucursal.Texto());
  if (!Funciones_Varias::EsVacio(pCuenta.Texto())) Caja("txCod_cuenta")->setText(pCuenta.Texto());
  if (!Funciones_Varias::EsVacio(pCustodio.Texto())) Caja("txCustodio")->setText(pCustodio.Texto());
}

void CICDTICU::Boton(const QString& clave) {
  if (clave.toLower() == QLatin1String("salir")) pSaldo.FijeTexto(QStringLiteral("-1"));
  fConsulta.Menu(clave);
}

void CICDTICU::conDevuelvaValores() {
  Devuelva(0, pDepositante);
  Devuelva(1, pSucursal);
  Devuelva(2, pCuenta);
  Devuelva(3, pOperacion);
  Devuelva(8, pCustodio);
  Devuelva(6, pEmisor);
  Devuelva(7, pInstrumento);
  Devuelva(5, pSaldo);
}
