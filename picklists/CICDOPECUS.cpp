#include "picklists/CICDOPECUS.h"

#include <QLineEdit>

#include "foundation/Funciones_Varias.h"
#include "foundation/ModUtil_Parametros.h"
#include "foundation/TextoCampos.h"
#include "picklists/OperacionesCustodia.h"
#include "platform/ui/Cuadricula.h"
#include "platform/ui/Mensajes.h"

namespace cicdopecus_cpp {

// Built at first use: the shared boxes may not exist yet while statics start.
const DisenoConsulta& Diseno() {
  static const DisenoConsulta diseno{
    "CICDOPECUS",
    "Consulta de operaciones en custodia",
    "c.nem_dep, c.cod_cta+c.cod_sub, e.num_isi, c.operacion, convert(char(10),e.fec_emi,103), "
    "convert(char(10),e.fec_ven,103), c.facial-c.facial_liquidado-c.facial_proceso-c.facial_anotado, "
    "c.nem_emi, c.nem_ins, c.cod_custodio, c.num_cuenta, c.nem_suc, e.cod_emi",
    "marbo..CEMISION e, custodia..INT_CUSTODIA c, marbo..CECUENTA u",
    "e.nem_emi=c.nem_emi and e.nem_ins=c.nem_ins and e.cod_emi=c.cod_emi and e.est_emi='I'"
    " and c.nem_dep=u.nem_dep and c.nem_suc=u.nem_suc and c.cod_cta=u.cod_cta"
    " and c.cod_sub=u.cod_sub",
    "c.facial-c.facial_liquidado-c.facial_proceso-c.facial_anotado>0",
    "e.fec_ven, c.operacion",
    {"Depositante", "Cuenta", "Emisión", "Operación", "Emitida", "Vencimiento", "Saldo", "Emisor",
     "Instrumento", "Custodio", "Cuenta", "", ""},
    CajasOperacionesCustodia()};
  return diseno;
}

constexpr int kColumnaCustodio = 9;
constexpr int kCustodioInternacional = 1;
constexpr int kLargoIsin = 12;

}  // namespace cicdopecus_cpp

CICDOPECUS::CICDOPECUS(QWidget* padre) : FormaCodigos(cicdopecus_cpp::Diseno(), padre) {
  FormateeColumna(*this, 6, "#,##0.00");
  // A double click chooses through the same refusal as the button.
  pAcepteDblClick = false;
  connect(Cuadricula(), &plataforma::Cuadricula::DobleClic, this, [this](int fila) {
    if (fila >= 0) Boton(QStringLiteral("escoger"));
  });
}

void CICDOPECUS::AjusteConsulta() {
  fConsulta.InicieConBusqueda = false;
  PermitaNombreCuenta(*this);
}

void CICDOPECUS::Preestablezca() { CopieValorInicial(); }

void CICDOPECUS::CopieValorInicial() {
  Fije(Caja("txNem_dep"), pDepositante.Texto());
  Fije(Caja("txNem_suc"), pSucursal.Texto());
  const struct {
    const char* caja;
    const Portador& portador;
  } libres[] = {{"txCod_cuenta", pCuenta},
                {"txCustodio", pCustodio},
                {"txCtaCustodio", pCtaCustodio},
                {"txIsin", pIsin}};
  for (const auto& l : libres)
    if (!Funciones_Varias::EsVacio(l.portador.Texto())) Caja(l.caja)->setText(l.portador.Texto());
}

bool CICDOPECUS::PuedeEscoger() const {
  if (ModUtil::DevuelvaParametro("e") == QLatin1String("KTL")) return true;
  if (Cuadricula()->CantidadFilas() == 0 || Cuadricula()->FilaActual() < 0) return true;
  return TextoCampos::ValorEntero(Celda(cicdopecus_cpp::kColumnaCustodio)) != cicdopecus_cpp::kCustodioInternacional;
}

void CICDOPECUS::Boton(const QString& clave) {
  const QString tecla = clave.trimmed().toLower();
  if (tecla == QLatin1String("escoger") && !PuedeEscoger()) {
    plataforma::MsgBox(
        QStringLiteral("No es permitido trasladar títulos de la custodia internacional"));
    return;
  }
  if (tecla == QLatin1String("salir")) pSaldo.FijeTexto(QStringLiteral("-1"));
  fConsulta.Menu(clave);
}

void CICDOPECUS::conDevuelvaValores() {
  pIsin.FijeTexto(Celda(2).left(cicdopecus_cpp::kLargoIsin));
  Devuelva(0, pDepositante);
  Devuelva(11, pSucursal);
  Devuelva(1, pCuenta);
  Devuelva(3, pOperacion);
  Devuelva(9, pCustodio);
  Devuelva(10, pCtaCustodio);
  Devuelva(7, pEmisor);
  Devuelva(8, pInstrumento);
  Devuelva(12, pSerie);
  Devuelva(6, pSaldo);
}
