// Carrying out, returning and deleting a direct transfer by operation.
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "foundation/Funciones_Varias.h"
#include "foundation/ModUtil_Formatos.h"
#include "foundation/ModUtil_Parametros.h"
#include "foundation/ModUtil_Sesion.h"
#include "foundation/NumeroDecimal.h"
#include "local/movements/ControlesOrden.h"
#include "local/movements/CEDEVTRA.h"
#include "local/movements/CETRADEP.h"
#include "platform/ui/BarraEstado.h"
#include "platform/ui/Cuadricula.h"
#include "platform/ui/Mensajes.h"
#include "shell/GlobalesConsola.h"

using namespace TraspasoDirecto;

namespace cetradep_traspaso_cpp {

void Avise(const QString& texto) { plataforma::MsgBox(texto, plataforma::vbQuestion, gNombreEmpresa); }

bool Confirme(const QString& texto, const QString& titulo) {
  return plataforma::MsgBox(texto, plataforma::vbYesNo + plataforma::vbCritical + plataforma::vbDefaultButton2,
                            titulo) == plataforma::vbYes;
}

ModUtil::NumeroDecimal Monto(const QString& texto) {
  QString t = texto.trimmed();
  t.remove(QLatin1Char(','));
  return ModUtil::LeaNumero(t).value_or(ModUtil::NumeroDecimal());
}

QString Doce(const QString& numero) { return ModUtil::FormateeConMascara(numero.trimmed(), QStringLiteral("000000000000")); }

bool EsBolsa() { return ModUtil::DevuelvaParametro("i") == QLatin1String("BOLSA"); }

}  // namespace cetradep_traspaso_cpp

TituloTenedor CETRADEP::Titulo(int fila) const {
  return {txtope_at->text().trimmed(), Fecha(),
          ModUtil::FormateeConMascara(TITCUPGRID->Texto(fila, kTitulo).trimmed(), QStringLiteral("000000000000")),
          ModUtil::FormateeConMascara(TITCUPGRID->Texto(fila, kConse).trimmed(), QStringLiteral("000"))};
}

// The checks both buttons share: a motive, a number, and the seller's observation.
bool CETRADEP::ReviseComun() {
  gObservacionTraspaso.clear();  // an earlier click's observation is not this transfer's
  if (Motivo(cmbMotivo).isEmpty()) {
    plataforma::MsgBox(QStringLiteral("Debe seleccionar el motivo del traspaso"), plataforma::vbCritical, gNombreEmpresa);
    cmbMotivo->setFocus();
    return false;
  }
  if (txtope_at->text().trimmed().isEmpty()) {
    plataforma::MsgBox(QStringLiteral("Debe digitar el número de operación"));
    txtope_at->setFocus();
    return false;
  }
  if (EstadoActual() == QLatin1String("300"))
    return CEDEVTRA::PidaObservacion(QStringLiteral("Motivo del Traspaso Directo"), txtope_at->text(),
                                     cboFec_Ope->currentText().trimmed(), this);
  return true;
}

// A participant's presentation or acceptance needs a second user.
bool CETRADEP::RevisePresentacion(QString& autorizador) {
  const QString estado = EstadoActual();
  if (!Participante() || (estado != QLatin1String("300") && estado != QLatin1String("305"))) return true;
  autorizador = PidaAutorizador(this);
  return !autorizador.isEmpty();
}

bool CETRADEP::ReviseDestino() {
  const std::pair<QLineEdit*, const char*> cajas[] = {
      {txtope_at, "Debe digitar el número de operación a traspasar, favor verifique"},
      {txtdep_com, "Debe digitar el depositante a traspasar los títulos valores, favor verifique"},
      {txtsuc_com, "Debe digitar la sucursal a traspasar los títulos valores, favor verifique"}};
  for (const auto& [caja, texto] : cajas)
    if (caja->text().trimmed().isEmpty()) {
      cetradep_traspaso_cpp::Avise(QString::fromUtf8(texto));
      caja->setFocus();
      return false;
    }
  return true;
}

bool CETRADEP::CuentaPrincipalAceptada() {
  for (int f = 0; f < TITCUPGRID->CantidadFilas(); ++f)
    if (cetradep_traspaso_cpp::Monto(TITCUPGRID->Texto(f, kCuenta)).EsCero())
      return cetradep_traspaso_cpp::Confirme(QStringLiteral("Desea hacer el traspaso Directo a la Cuenta Principal"),
                      QStringLiteral("Traspaso a Cuenta Principal"));
  return true;
}

// Every marked title moves, so every one is checked (the current row when none is marked); the
// question comes once.
bool CETRADEP::CambiosDeTitularPermitidos() {
  if (cetradep_traspaso_cpp::EsBolsa()) return true;
  std::vector<int> filas;
  for (int f = 0; f < TITCUPGRID->CantidadFilas(); ++f)
    if (TITCUPGRID->Texto(f, kMarca).trimmed() == QLatin1String("1")) filas.push_back(f);
  if (filas.empty() && TITCUPGRID->FilaActual() >= 0) filas.push_back(TITCUPGRID->FilaActual());
  bool preguntado = false;
  for (const int f : filas) {
    const QString celda = TITCUPGRID->Texto(f, kCuenta).trimmed();
    const QString cuenta = ModUtil::FormateeConMascara(celda.left(3), QStringLiteral("000")) +
                           ModUtil::FormateeConMascara(celda.mid(3, 3), QStringLiteral("000"));
    const TituloTenedor t = Titulo(f);
    if (!CambioTitularPermitido(t, {pandepositante->text(), pansucursal->text(), CuentaTenedor(t)},
                                {txtdep_com->text(), txtsuc_com->text(), cuenta}, preguntado))
      return false;
  }
  return true;
}

void CETRADEP::CmdAceptar_Click() {
  const ModUtil::FinAutorizacion finDelActo;  // the authorising user counts for this act alone
  const QString estado = EstadoActual();
  if (estado == QLatin1String("310")) return;
  if (!ReviseComun()) return;
  if (estado == QLatin1String("305") && bolsa_ == QLatin1String("N")) {
    if (txt_opebolsa->text().trimmed().isEmpty()) {
      plataforma::MsgBox(QStringLiteral("Debe digitar el número de operación de bolsa"));
      return txt_opebolsa->setFocus();
    }
    if (txt_fecha->text().trimmed().isEmpty()) {
      plataforma::MsgBox(QStringLiteral("Debe digitar la fecha de la operación de bolsa"));
      return txt_fecha->setFocus();
    }
  }
  QString autorizador;
  if (!RevisePresentacion(autorizador)) return;
  if (estado == QLatin1String("305") && (!CuentaPrincipalAceptada() || !CambiosDeTitularPermitidos())) return;
  if (TITCUPGRID->CantidadFilas() == 0) {
    cetradep_traspaso_cpp::Avise(QStringLiteral("Por favor, visualize la información a traspasar, oprima botón de refrescar información"));
    return CmdRefrescar->setFocus();
  }
  if (!ArmeHileras() || !ReviseDestino()) return;
  if (macro_ == 1 && cetradep_traspaso_cpp::Monto(txtmonto_traspasa->text()).EsCero()) {
    cetradep_traspaso_cpp::Avise(QStringLiteral("Debe digitar el monto a traspasar del macrotítulo, favor verifique"));
    return txtmonto_traspasa->setFocus();
  }
  if (hileras_.Cuantos() > 0 && !Marque()) return;
  Traspase(txtmonto_traspasa->text(), autorizador, hileras_.Cuantos());
}

void CETRADEP::cmdtodo_Click() {
  const ModUtil::FinAutorizacion finDelActo;  // the authorising user counts for this act alone
  if (EstadoActual() == QLatin1String("310") || !ReviseComun()) return;
  QString autorizador;
  if (!RevisePresentacion(autorizador)) return;
  if (TITCUPGRID->CantidadFilas() == 0) {
    cetradep_traspaso_cpp::Avise(QStringLiteral("Por favor, visualize la información a traspasar, oprima botón de refrescar información"));
    return CmdRefrescar->setFocus();
  }
  if (!ReviseDestino()) return;
  const QString numero = txtope_at->text().trimmed();
  const QString tenedor = Argumentos({Arg("nem_dep", Lit(pandepositante->text())), Arg("nem_suc", Lit(pansucursal->text()))});
  // Each click reads the macro-title's face value afresh; none read refuses the click.
  ModUtil::NumeroDecimal facial;
  if (macro_ == 1) {
    Verificacion_Marcados();
    if (marcados_) return cetradep_traspaso_cpp::Avise(QStringLiteral("Los macrotítulos deben ser traspasados uno a la vez"));
    ModUtil::EjecuteSql(QStringLiteral("exec marbo..sp_CUST_valfa_macro ") +
                        Argumentos({Arg("num_ope", Lit(numero)), Arg("fec_ope", Lit(Fecha()))}) + QLatin1Char(',') +
                        tenedor);
    const bool hay = Funciones_Varias::HayFila();
    if (hay) facial = cetradep_traspaso_cpp::Monto(Funciones_Varias::DevuelvaColumna(1));
    ModUtil::CanceleResultados();
    if (!hay || facial.EsCero())
      return cetradep_traspaso_cpp::Avise(QStringLiteral("No se encontró el valor facial del macrotítulo, favor verifique"));
  }
  ModUtil::EjecuteSql(QStringLiteral("exec marbo..sp_CUST_marca_todo ") +
                      Argumentos({Arg("num_ope", Lit(numero)), Arg("fec_ope", Lit(Fecha()))}) + QLatin1Char(',') +
                      tenedor + QLatin1Char(',') + Arg("usuario", Lit(ModUtil::DevuelvaParametro("u"))));
  ModUtil::CanceleResultados();
  Traspase(facial.Texto(), autorizador, 0);
}

void CETRADEP::Traspase(const QString& monto, const QString& autorizador, int titulos) {
  BarraAvisos->FijeTextoPanel(1, QString());
  {
    const QSignalBlocker quieto(txtope_at);
    txtope_at->setText(cetradep_traspaso_cpp::Doce(txtope_at->text()));
  }
  const QString estado = EstadoActual();
  const QString macro = macro_ == 1 ? ModUtil::FormateeConMascara(cetradep_traspaso_cpp::Monto(monto), QStringLiteral("#0000.00"))
                                    : QStringLiteral("0.0");
  const bool cupon = estado == QLatin1String("300") && cupon_ == QLatin1String("T");
  const QString fechaBolsa = FechaSql(txt_fecha->text());
  const Respuesta r = EjecuteLlamada(
      QStringLiteral(" exec marbo..sp_CUST_trd_traspaso ") +
      Argumentos({Arg("usuario", Lit(ModUtil::DevuelvaParametro("u"))), Arg("sistema", QStringLiteral("'VORTA'")),
                  Arg("forma", QStringLiteral("'CETRADEP'")), Arg("empresa", Lit(ModUtil::DevuelvaParametro("t"))),
                  Arg("nem_dep", Lit(pandepositante->text())), Arg("nem_suc", Lit(pansucursal->text())),
                  Arg("num_ope", Lit(txtope_at->text().trimmed())), Arg("fec_ope", Lit(Fecha())),
                  Arg("dep_com", Lit(txtdep_com->text().trimmed())), Arg("suc_com", Lit(txtsuc_com->text().trimmed())),
                  Arg("macro_marbo", QString::number(macro_ == 1 ? 1 : 0)), Arg("monto_macro_sale", macro),
                  Arg("cupon", cupon ? QStringLiteral("1") : QStringLiteral("0")),
                  Arg("nem_ins", Lit(pnlinstru->text().trimmed())), Arg("cod_est", Lit(estado)),
                  Arg("ope_bol", Lit(txt_opebolsa->text().trimmed())), Arg("fec_bol", Lit(fechaBolsa)),
                  Arg("observa", Lit(gObservacionTraspaso.trimmed())), Arg("IdMotivo", Motivo(cmbMotivo))}));
  if (r.codigo) return DescribaErrorTraspasoDirecto(r.codigo);
  if (!r.bien) return;
  RegistreAutorizacion(QStringLiteral("CETRADEP"),
                       QStringLiteral("num_ope=") + Lit(txtope_at->text()) + QStringLiteral(",fec_ope=") + Lit(Fecha()) +
                           QStringLiteral(",cod_est=") + Lit(estado),
                       autorizador);
  const QString numero = txtope_at->text().trimmed();
  Termine();
  BarraAvisos->FijeTextoPanel(1, ControlesOrden::Resumen(TextoHecho(estado), numero, titulos));
}

void CETRADEP::Termine() {
  CambieEstado();
  txtope_at->setFocus();
}

void CETRADEP::TITCUPGRID_DobleClic() {
  const int fila = TITCUPGRID->FilaActual();
  if (EstadoActual() != QLatin1String("305") || TITCUPGRID->ColumnaActual() != kCuenta || fila < 0) return;
  const TituloTenedor titulo = Titulo(fila);
  ElijaCuentaDestino(TITCUPGRID, fila, kCuenta, titulo, {pandepositante->text(), pansucursal->text(), CuentaTenedor(titulo)},
                     cajas_, txtdep_com->text(), txtsuc_com->text());
}

void CETRADEP::CmdBorrar_Click() {
  if (EstadoActual() != QLatin1String("315")) return;
  if (!ReviseDestino()) return txtope_at->setFocus();
  if (!cetradep_traspaso_cpp::Confirme(QStringLiteral("¿Está seguro que desea borrar traspaso directo?"), QStringLiteral("Eliminar Traspaso Directo")))
    return;
  {
    const QSignalBlocker quieto(txtope_at);
    txtope_at->setText(cetradep_traspaso_cpp::Doce(txtope_at->text()));
  }
  const Respuesta r = EjecuteLlamada(QStringLiteral(" exec marbo..sp_CUST_trd_borrar ") + Argumentos(Identidad(EstadoActual())));
  if (r.codigo) return DescribaErrorTraspasoDirecto(r.codigo);
  if (r.bien) Termine();
}

// The arguments that name an instruction, from the user to the target, then its state.
QStringList CETRADEP::Identidad(const QString& estado) const {
  return {Arg("usuario", Lit(ModUtil::DevuelvaParametro("u"))), Arg("sistema", QStringLiteral("'VORTA'")),
          Arg("forma", QStringLiteral("'CETRADEP'")), Arg("empresa", Lit(ModUtil::DevuelvaParametro("t"))),
          Arg("nem_dep", Lit(pandepositante->text())), Arg("nem_suc", Lit(pansucursal->text())),
          Arg("num_ope", Lit(txtope_at->text().trimmed())), Arg("fec_ope", Lit(Fecha())),
          Arg("dep_com", Lit(txtdep_com->text().trimmed())), Arg("suc_com", Lit(txtsuc_com->text().trimmed())),
          Arg("cod_est", Lit(estado))};
}

void CETRADEP::cmddevuelve_Click() {
  if (EstadoActual() != QLatin1String("305")) return;
  if (!ReviseDestino()) return txtope_at->setFocus();
  if (!cetradep_traspaso_cpp::Confirme(QStringLiteral("¿Está seguro que desea devolver traspaso directo?"), QStringLiteral("Devolver Traspaso Directo")))
    return;
  if (!CEDEVTRA::PidaObservacion(QStringLiteral("Devolución de Traspaso Directo"), txtope_at->text(),
                                 cboFec_Ope->currentText().trimmed(), this))
    return;
  {
    const QSignalBlocker quieto(txtope_at);
    txtope_at->setText(cetradep_traspaso_cpp::Doce(txtope_at->text()));
  }
  QStringList devolucion = Identidad(EstadoActual());
  devolucion.insert(devolucion.size() - 1, Arg("observa", Lit(gObservacionTraspaso.trimmed())));
  if (DevuelvaYBorre(QStringLiteral(" exec marbo..sp_CUST_trd_devolver ") + Argumentos(devolucion),
                     QStringLiteral(" exec marbo..sp_CUST_trd_borrar ") + Argumentos(Identidad(QStringLiteral("300")))))
    Termine();
}
