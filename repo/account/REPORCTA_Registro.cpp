// Registering a contribution or a return under a second user's authority, the approving entity's
// decisions on them, and the e-mail notice each queues for the depositant. The authorising user
// only gates: he is sent nowhere.
#include <QComboBox>
#include <QDate>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "foundation/Funciones_Varias.h"
#include "foundation/ModUtil_Formatos.h"
#include "foundation/ModUtil_Literales.h"
#include "foundation/ModUtil_Parametros.h"
#include "foundation/ModUtil_Sesion.h"
#include "foundation/ObjetoGeneral.h"
#include "platform/ui/Cuadricula.h"
#include "platform/ui/Mensajes.h"
#include "platform/ui/Puntero.h"
#include "repo/account/GrillaReporto.h"
#include "repo/account/REPORCTA.h"
#include "shell/GlobalesConsola.h"
#include "shell/CEACCESS.h"
#include "shell/GeUsuMan.h"
#include "shell/Programa.h"

namespace reporcta_registro_cpp {

const QString kTitulo = QStringLiteral("Traslado de Aporte en Valores");
const QString kNoGuardados = QStringLiteral("Los datos no se guardaron. Favor informe a Informatica.");

QString Lit(const QString& texto) { return ModUtil::EncierreEnComillas(texto); }
QString Arg(const char* nombre, const QString& valor) {
  return QLatin1Char('@') + QLatin1String(nombre) + QStringLiteral(" = ") + valor;
}
// Writes the amount for a statement, without quotes or thousands separators: 1,250.00 becomes
// 1250.00. A comma inside it would be taken for the end of the argument.
QString Numero(const ModUtil::NumeroDecimal& monto) {
  return ModUtil::FormateeConMascara(monto, QStringLiteral("################0.00"));
}
// The second button, No, is the default, so a stray Enter confirms nothing, and any answer but Yes
// counts as a refusal.
bool Pregunte(const QString& pregunta, const QString& titulo = kTitulo) {
  return plataforma::MsgBox(pregunta, plataforma::vbYesNo + plataforma::vbQuestion + plataforma::vbDefaultButton2,
                            titulo) == plataforma::vbYes;
}
// Puts the normal pointer back before showing the message, so failure paths that end here need not
// restore the hourglass themselves.
void Avise(const QString& texto) {
  plataforma::FijePuntero(plataforma::vbDefault);
  plataforma::MsgBox(texto, plataforma::vbCritical);
}

}  // namespace reporcta_registro_cpp

// An entry gives the condition that stops the registration, its message and the box concerned.
// Index 0 of the account combo counts as nothing chosen, just like an empty combo.
bool REPORCTA::RevisePanel() {
  return Revise({{cboCtaReporto->currentIndex() <= 0, "Debe seleccionar la Cuenta de Reporto", cboCtaReporto},
                 {txtDepositante->text().isEmpty() || txtSucursal->text().isEmpty(), "Debe digitar el Depositante",
                  txtDepositante},
                 {txtCuentaCustodia->text().isEmpty(), "Debe digitar la Cuenta", txtCuentaCustodia},
                 {txtISINTraspaso->text().isEmpty(), "Debe digitar el Isin", txtISINTraspaso}});
}

// Shows the dialog for the second user and reports whether it left a name in autorizado. The
// object is declared before the dialog, which holds a pointer to it, so it is destroyed after it.
// An empty text means nobody authorised and the caller must stop.
bool REPORCTA::Autorice() {
  ObjetoGeneral autorizado;
  GeUsuMan dialogo(Programa::Sistema(), this);
  dialogo.Autorizado = &autorizado;
  dialogo.Ejecute();
  return !Funciones_Varias::EsVacio(autorizado.hilera);
}

// Amounts are read from what the boxes show ("1,250.00"), exactly; one that is no number stops
// the registration before anything is sent.
void REPORCTA::Registre() {
  const ModUtil::FinAutorizacion finDelActo;  // the authorising user counts for this act alone
  if (!RevisePanel()) return;
  const auto facial = GrillaReporto::Monto(txtMontoTraspaso->text());
  const bool devolucion = EsDevolucion();
  // The custody and valued amounts matter to a return alone. Testing them here is what lets
  // ReviseSaldoDevolucion dereference the custody amount without looking, so this check can't be
  // moved after it.
  if (!facial || (devolucion && (!GrillaReporto::Monto(txtMontoCustodia->text()) ||
                                 !GrillaReporto::Monto(txtMontoValorado->text())))) {
    plataforma::MsgBox(QStringLiteral("El monto digitado no es válido"));
    txtMontoTraspaso->setFocus();
    return;
  }
  const QString proceso = devolucion ? QStringLiteral("DEVREP") : QStringLiteral("TRASREP");
  // Only -1 lets the act go on; any other answer ends it here, before a question or an
  // authorisation is asked.
  if (CEACCESS::VerifiqueHorario(proceso, centroLocal_, centroLocal_) != -1) return;
  if (devolucion)
    RegistreDevolucion(*facial);
  else
    RegistreTraslado(*facial);
}

// The arguments both registrations share. It ends without a comma, so the caller adds one before
// its own arguments. The user sent is the one in the session parameter, not the one who
// authorised.
QString REPORCTA::ArgumentosRegistro() const {
  using reporcta_registro_cpp::Arg;
  using reporcta_registro_cpp::Lit;
  return Arg("usuario", Lit(ModUtil::DevuelvaParametro("u"))) + QStringLiteral(", ") +
         Arg("sistema", Lit(Programa::Sistema())) + QStringLiteral(", ") + Arg("forma", QStringLiteral("'REPORCTA'")) +
         QStringLiteral(", ") + Arg("empresa", Lit(ModUtil::DevuelvaParametro("t"))) + QStringLiteral(", ") +
         Arg("cuentaReporto", Lit(cboCtaReporto->currentText().left(15))) + QStringLiteral(", ") +
         Arg("nem_dep", Lit(txtDepositante->text())) + QStringLiteral(", ") + Arg("cuenta", Lit(txtCuentaLarga->text())) +
         QStringLiteral(", ") + Arg("isin", Lit(txtISINTraspaso->text())) + QStringLiteral(", ") +
         Arg("moneda_valoracion", Lit(MonedaValoracion())) + QStringLiteral(", ") + Arg("origen", Lit(txtOrigen->text()));
}

// Asks, then has the second user authorise, and only then sends. The hourglass comes after both
// dialogs, so giving up at either needs no clean-up.
void REPORCTA::RegistreTraslado(const ModUtil::NumeroDecimal& facial) {
  if (!reporcta_registro_cpp::Pregunte(QStringLiteral("¿Desea realizar el traslado a las garantías de Reporto en Cuenta?")))
    return;
  if (!Autorice()) return;
  plataforma::FijePuntero(plataforma::vbHourglass);
  ModUtil::EjecuteSql(QStringLiteral("exec custodia..sp_TrasladoRecompraCuenta ") + ArgumentosRegistro() +
                      QStringLiteral(", ") + reporcta_registro_cpp::Arg("montoTraspaso", reporcta_registro_cpp::Numero(facial)));
  // The procedure reports success with 0 in the first column of its row. HayFila goes first, so
  // the column isn't read when no row came back.
  TermineRegistro(Funciones_Varias::HayFila() && Funciones_Varias::DevuelvaColumna(1).trimmed() == QLatin1String("0"),
                  QStringLiteral("Traslado de valores reporto en cuenta"));
}

// What is left in the repo account, and today's available balance of the entry, must cover the
// return, both at the price of the moment: the return is valued again first (the valuation brings
// the books to the day's prices), so the check sees the figures the server checks, even after a
// price written since the amount was typed.
bool REPORCTA::ReviseSaldoDevolucion(const ModUtil::NumeroDecimal& facial) {
  // Registre has already made sure this text is a number. An equal amount passes, so the whole of
  // what is left can be returned.
  if (*GrillaReporto::Monto(txtMontoCustodia->text()) < facial) {
    reporcta_registro_cpp::Avise(QStringLiteral("Saldo en custodia es menor al Facial de devolución, no se permite "
                                                "realizar devolución por ese facial"));
    return false;
  }
  // Must come before the valued amount is read below, because a figure read earlier could rest on
  // an older price.
  ValoreAporte();
  const auto valorado = GrillaReporto::Monto(txtMontoValorado->text());
  // The revaluation may leave no readable amount; the hourglass set by RegistreDevolucion is then
  // taken off before giving up.
  if (!valorado) {
    plataforma::FijePuntero(plataforma::vbDefault);
    return false;
  }
  // First step of two: the entry leads to its balance record, whose identifier the next query
  // needs.
  ModUtil::EjecuteSql(QStringLiteral("select IdSaldo from custodia..ISINSALDOREPORTOENCUENTA where IdReporto = ") +
                      GrillaReporto::Identificador(idReporto_));
  const bool haySaldo = Funciones_Varias::HayFila();
  const QString idSaldo = haySaldo ? Funciones_Varias::DevuelvaColumna(1).trimmed() : QString();
  // The identifier has been copied by now; the result is released before the next statement uses
  // the session.
  ModUtil::CanceleResultados();
  std::optional<ModUtil::NumeroDecimal> disponible;
  if (haySaldo) {
    // The overdraft is taken off what is available: 1000 less 200 leaves 800. Style 112 gives the
    // date as eight digits, so the range runs from 00:00:00 to 23:59:59 of the server's day,
    // whatever the clock of the workstation says.
    ModUtil::EjecuteSql(QStringLiteral("select SaldoDisponible-SaldoSobreGiro from vwSaldoReportosCuenta where Id = ") +
                        GrillaReporto::Identificador(idSaldo) +
                        QStringLiteral(" and FechaSaldo between convert(char(8),getdate(),112) + ' 00:00:00' and "
                                       "convert(char(8),getdate(),112) + ' 23:59:59'"));
    if (Funciones_Varias::HayFila()) disponible = GrillaReporto::Monto(Funciones_Varias::DevuelvaColumna(1));
    ModUtil::CanceleResultados();
  }
  // An entry without a balance, a balance without a row for today and an unreadable figure all end
  // in this same message.
  if (!disponible) {
    reporcta_registro_cpp::Avise(QStringLiteral("No existen saldos registrados con estas caracteristicas"));
    return false;
  }
  // With 800 available, a return valued at 800.00 passes and one at 800.01 is refused.
  if (*disponible < *valorado) {
    reporcta_registro_cpp::Avise(QStringLiteral("Saldo Disponible es menor al Monto Valorado, no se permite realizar "
                                                "devolución por ese monto"));
    return false;
  }
  return true;
}

// Runs the balance check before asking anything, so nobody is called to authorise a return that
// can't be covered. The hourglass is set first because the check itself queries the server, and
// each way out must put the pointer back.
void REPORCTA::RegistreDevolucion(const ModUtil::NumeroDecimal& facial) {
  plataforma::FijePuntero(plataforma::vbHourglass);
  if (!ReviseSaldoDevolucion(facial)) return;
  // The second user is asked for only after a Yes, as the right side of the or is skipped when the
  // question is refused.
  if (!reporcta_registro_cpp::Pregunte(
          QStringLiteral("¿Desea realizar la solicitud de devolución de garantías de Reporto en Cuenta?")) ||
      !Autorice()) {
    plataforma::FijePuntero(plataforma::vbDefault);
    return;
  }
  using reporcta_registro_cpp::Arg;
  // Unlike a contribution, a return names the entry it comes out of, held in idReporto_.
  ModUtil::EjecuteSql(QStringLiteral("exec custodia..sp_DevolucionRecompraCuenta ") + ArgumentosRegistro() +
                      QStringLiteral(", ") + Arg("montoDevolucion", reporcta_registro_cpp::Numero(facial)) +
                      QStringLiteral(", ") + Arg("IdReporto", GrillaReporto::Identificador(idReporto_)));
  TermineRegistro(Funciones_Varias::HayFila() && Funciones_Varias::DevuelvaColumna(1).trimmed() == QLatin1String("0"),
                  QStringLiteral("Devolucion de valores reporto en cuenta"));
}

// Common end of both registrations. A failure leaves the screen as it was, so the user can try
// again without retyping. After a success the notice comes before IniciePantalla, because its text
// is taken from the boxes.
void REPORCTA::TermineRegistro(bool guardado, const QString& tema) {
  // The success test was worked out by the caller before this call, so the result can go now,
  // ahead of the statements GuardarMensaje runs.
  ModUtil::CanceleResultados();
  if (!guardado) return reporcta_registro_cpp::Avise(reporcta_registro_cpp::kNoGuardados);
  plataforma::MsgBox(QStringLiteral("Datos guardados satisfactoriamente."), plataforma::vbInformation);
  GuardarMensaje(CuerpoRegistro(), tema, txtDepositante->text());
  plataforma::FijePuntero(plataforma::vbDefault);
  IniciePantalla();
}

QString REPORCTA::CuerpoRegistro() const {
  const bool devolucion = EsDevolucion();
  QString estado = QStringLiteral(" Pendente de ser aprobado");
  // A return stays pending in the text whoever registers it. A contribution says approved, with
  // the user's code, when EsLocal holds, and pending otherwise.
  if (!devolucion) estado = EsLocal() ? QStringLiteral(" Aprobado por ") + ModUtil::DevuelvaParametro("u") : estado + QLatin1Char(' ');
  const QStringList lineas = {
      devolucion ? QStringLiteral("Devolución Reportos en cuenta") : QStringLiteral("Aporte Reportos en cuenta "),
      QStringLiteral(" Fecha ") + QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")),
      QStringLiteral(" ISIN ") + txtISINTraspaso->text(),
      QStringLiteral(" Cuenta Origen ") + txtCuentaLarga->text(),
      QStringLiteral(" Cuenta Destino ") + cboCtaReporto->currentText().left(15),
      (devolucion ? QStringLiteral(" Monto Devolución ") : QStringLiteral(" Monto Aporte ")) + txtMontoTraspaso->text(),
      QStringLiteral(" Moneda Valoración ") + MonedaValoracion(),
      estado,
  };
  // The separator goes between lines, so the last one carries neither bar nor line break.
  return lineas.join(QStringLiteral("|\r\n"));
}

// Looks up the entity's address and queues the mail through a procedure. It runs after the act has
// been saved, so a missing address costs the notice but doesn't undo the act. Where the entity has
// several addresses, the first row is the one used.
void REPORCTA::GuardarMensaje(const QString& cuerpo, const QString& tema, const QString& entidad) {
  using reporcta_registro_cpp::Arg;
  using reporcta_registro_cpp::Lit;
  ModUtil::EjecuteSql(QStringLiteral("select Correo from custodia..CORREOSREPORTOCUENTA where Entidad = ") + Lit(entidad));
  const bool hay = Funciones_Varias::HayFila();
  const QString correo = hay ? Funciones_Varias::DevuelvaColumna(1).trimmed() : QString();
  // Released before the message box and the next statement; the address has already been copied.
  ModUtil::CanceleResultados();
  if (!hay) {
    plataforma::MsgBox(QStringLiteral("No fue posible extraer cuenta de correo para envio de mensajes"),
                       plataforma::vbCritical);
    return;
  }
  ModUtil::EjecuteSql(QStringLiteral("exec custodia..sp_Incluye_CorreosPendientes ") + Arg("CorreoPara", Lit(correo)) +
                      QStringLiteral(", ") + Arg("CorreoCopia", QStringLiteral("''")) + QStringLiteral(", ") +
                      Arg("CorreoCopiaOculta", QStringLiteral("''")) + QStringLiteral(", ") +
                      Arg("TemaCorreo", Lit(tema)) + QStringLiteral(", ") + Arg("CuerpoCorreo", Lit(cuerpo)));
  ModUtil::CanceleResultados();
}

// One row of the table in Decida: the first two fields are the key, and the rest is what tells one
// decision from another, so that EjecuteDecision can be written once.
struct REPORCTA::DecisionDetalle {
  bool aprobar, devolucion;
  // The procedure and the name of its amount parameter, which changes with the decision while the
  // other parameters stay alike.
  const char *procedimiento, *monto;
  // Whether a second user must authorise; approving a contribution is the one decision that goes
  // without.
  bool autorizador;
  const char *pregunta, *titulo, *vacio, *falla, *exito, *tema;
};

// Checks that a decision is possible and finds its row. The state of the chosen detail, not the
// button, tells a contribution from a return; the button supplies approve or reject. The four rows
// cover the four combinations, so a state that passes the checks finds its match.
void REPORCTA::Decida(bool aprobar) {
  static const DecisionDetalle kDecisiones[] = {
      {true, false, "sp_AprobarRecCtaInterfaz", "montoTraspasoAct", false,
       "¿Desea aprobar el aporte a las garantías de Reporto en Cuenta?", "Traslado Reporto en Cuenta",
       "Debe seleccionar el detalle de Aporte que desea aprobar",
       "El aporte no se pudo aprobar. Favor informe a Informatica.", "Aporte aprobado satisfactoriamente.",
       "Aprobación aporte de valores reporto en cuenta"},
      {true, true, "sp_AprobarDevolRecCtaInterfaz", "montoDevueltoAct", true,
       "¿Desea aprobar la devolución de las garantías de Reporto en Cuenta?", "Devolución Reporto en Cuenta",
       "Debe seleccionar el detalle de Devolución que desea aprobar",
       "La devolución no se pudo aprobar. Favor informe a Informatica.", "Devolución aprobada satisfactoriamente.",
       "Aprobación devolución de valores reporto en cuenta"},
      {false, false, "sp_RechazarRecCtaInterfaz", "montoRechazadoAct", true,
       "¿Desea rechazar el aporte a las garantías de Reporto en Cuenta?", "Traslado Reporto en Cuenta",
       "Debe seleccionar el detalle de Aporte que desea rechazar",
       "El aporte no se pudo rechazar. Favor informe a Informatica.", "Aporte rechazado satisfactoriamente.",
       "Rechazo aporte de valores reporto en cuenta"},
      {false, true, "sp_RechazaDevolRepCtaInterfaz", "montoDevueltoAct", true,
       "¿Desea rechazar la devolución de las garantías de Reporto en Cuenta?", "Devolución Reporto en Cuenta",
       "Debe seleccionar el detalle de Devolución que desea rechazar",
       "La devolución no se pudo rechazar. Favor informe a Informatica.", "Devolución rechazada satisfactoriamente.",
       "Rechazo devolución de valores reporto en cuenta"},
  };
  if (!aprobador_) return;
  // A rejection needs no SAC number, and neither does a transfer of the local central. The central
  // compared is the one LleneDetalle noted when the detail was loaded.
  if (aprobar && centroTraspaso_ != centroLocal_ && txtTraspasoSAC->text().isEmpty()) {
    plataforma::MsgBox(QStringLiteral("Debe digitar el número de traspaso de SAC"), plataforma::vbCritical);
    txtTraspasoSAC->setFocus();
    return;
  }
  if (!detalleEscogido_) {
    plataforma::MsgBox(QStringLiteral("Debe marcar detalle a procesar"), plataforma::vbCritical);
    return;
  }
  // Read again from the current row, because estadoEncontrado_ sums up the whole grid and may
  // belong to another row.
  const QString estado = tablaDetalle->Texto(std::max(tablaDetalle->FilaActual(), 0), kDetEstado).trimmed();
  // A blank state is refused explicitly, so it can't match a state code that happens to be empty.
  const bool incluido = !estado.isEmpty() && estado == estadoIncluido_;
  if (!incluido && (estado.isEmpty() || estado != estadoPendienteDevolucion_)) {
    plataforma::MsgBox(QStringLiteral("Estado del detalle seleccionado no es permitido procesar"), plataforma::vbCritical);
    return;
  }
  // Past the check above, not included can only mean pending return, hence the negation as the
  // key.
  for (const DecisionDetalle& d : kDecisiones)
    if (d.aprobar == aprobar && d.devolucion == !incluido) return EjecuteDecision(d);
}

// Carries out the decision described by d: asks, has it authorised where the row demands it, sends
// it, and queues the notice. If the procedure doesn't confirm, grids and choice stay as they were.
void REPORCTA::EjecuteDecision(const DecisionDetalle& d) {
  const ModUtil::FinAutorizacion finDelActo;  // the authorising user counts for this act alone
  using reporcta_registro_cpp::Arg;
  using reporcta_registro_cpp::Lit;
  if (tablaDetalle->CantidadFilas() == 0) {
    plataforma::MsgBox(QString::fromUtf8(d.vacio), plataforma::vbInformation);
    return;
  }
  // Transfer and detail are taken from the current rows of their grids; the two belong together
  // because reloading the transfers empties the detail.
  const int detalle = std::max(tablaDetalle->FilaActual(), 0), traspaso = std::max(tablaTraspasos->FilaActual(), 0);
  // The amount sent is the whole pending amount of the detail; a decision can't be taken on part
  // of it.
  const auto monto = GrillaReporto::Monto(tablaDetalle->Texto(detalle, kDetPendiente));
  if (!monto) {
    plataforma::MsgBox(QStringLiteral("El monto digitado no es válido"));
    return;
  }
  if (!reporcta_registro_cpp::Pregunte(QString::fromUtf8(d.pregunta), QString::fromUtf8(d.titulo))) return;
  if (d.autorizador && !Autorice()) return;
  plataforma::FijePuntero(plataforma::vbHourglass);
  // The four procedures must accept the same named arguments, apart from the amount, whose name
  // comes from d. Both centrals and the SAC number go along even when the transfer is local.
  ModUtil::EjecuteSql(
      QStringLiteral("exec custodia..") + QLatin1String(d.procedimiento) + QLatin1Char(' ') +
      Arg("usuario", Lit(ModUtil::DevuelvaParametro("u"))) + QStringLiteral(", ") + Arg("sistema", Lit(Programa::Sistema())) +
      QStringLiteral(", ") + Arg("forma", QStringLiteral("'REPORCTA'")) + QStringLiteral(", ") +
      Arg("empresa", Lit(ModUtil::DevuelvaParametro("t"))) + QStringLiteral(", ") +
      Arg("IdReporto", GrillaReporto::Identificador(tablaTraspasos->Texto(traspaso, kTraIdReporto))) +
      QStringLiteral(", ") + Arg("IdDetalle", GrillaReporto::Identificador(tablaDetalle->Texto(detalle, kDetIdDetalle))) +
      QStringLiteral(", ") + Arg(d.monto, reporcta_registro_cpp::Numero(*monto)) + QStringLiteral(", ") +
      Arg("CentroAnotacionTraspaso", Lit(centroTraspaso_)) + QStringLiteral(", ") +
      Arg("CentroAnotacionLocal", Lit(centroLocal_)) + QStringLiteral(", ") + Arg("IdTraspasoSAC", Lit(txtTraspasoSAC->text())));
  const bool hecho = Funciones_Varias::HayFila() && Funciones_Varias::DevuelvaColumna(1).trimmed() == QLatin1String("0");
  // The outcome is already in hecho, so the result is released before the boxes and the notice's
  // own statements.
  ModUtil::CanceleResultados();
  if (!hecho) return reporcta_registro_cpp::Avise(QString::fromUtf8(d.falla));
  plataforma::MsgBox(QString::fromUtf8(d.exito), plataforma::vbInformation);
  // The notice goes to the depositant who asked, not to the entity deciding.
  GuardarMensaje(CuerpoDecision(d), QString::fromUtf8(d.tema), tablaTraspasos->Texto(traspaso, kTraDepositante).trimmed());
  plataforma::FijePuntero(plataforma::vbDefault);
  // Comes last because the notice's text and addressee are read from the grids.
  IniciePantalla();
}

// Takes the current rows again, by the same rule as EjecuteDecision, so it must be called before
// the grids are refilled or the selection moves. The amount shown is the pending one that was
// sent.
QString REPORCTA::CuerpoDecision(const DecisionDetalle& d) const {
  const int t = std::max(tablaTraspasos->FilaActual(), 0), f = std::max(tablaDetalle->FilaActual(), 0);
  const QStringList lineas = {
      d.devolucion ? QStringLiteral("Devolución Reportos en cuenta") : QStringLiteral("Aporte Reportos en cuenta"),
      QStringLiteral(" Fecha ") + QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")),
      QStringLiteral(" ISIN ") + tablaTraspasos->Texto(t, kTraIsin).trimmed(),
      QStringLiteral(" Cuenta Origen ") + tablaTraspasos->Texto(t, kTraCuentaOrigen).trimmed(),
      QStringLiteral(" Cuenta Destino ") + tablaTraspasos->Texto(t, kTraCuentaDestino).trimmed(),
      (d.devolucion ? QStringLiteral(" Monto Devolución ") : QStringLiteral(" Monto Aporte ")) +
          ModUtil::FormateeConMascara(tablaDetalle->Texto(f, kDetPendiente).trimmed(), QStringLiteral("#,##0.00")),
      QStringLiteral(" Moneda Valoración ") + tablaTraspasos->Texto(t, kTraMonedaValoracion).trimmed(),
      (d.aprobar ? QStringLiteral(" Aprobado por ") : QStringLiteral(" Rechazado por ")) + ModUtil::DevuelvaParametro("u"),
  };
  return lineas.join(QStringLiteral("|\r\n"));
}

// The marked contracts travel as eleven digits each, 21 to a text, five texts at most.
void REPORCTA::RenueveContratos() {
  using reporcta_registro_cpp::Lit;
  if (plataforma::MsgBox(QStringLiteral("¿Desea realizar proceso de renovacion de contratos seleccionados?"),
                         plataforma::vbYesNo + plataforma::vbQuestion + plataforma::vbDefaultButton2,
                         QStringLiteral("Renovación contratos")) != plataforma::vbYes)
    return;
  plataforma::FijePuntero(plataforma::vbHourglass);
  // Five texts of 21 contracts make 105. The constant only feeds the message; the limit itself
  // comes from the size of hileras and the length test below, so the three change together.
  constexpr int kMaximo = 105;
  QStringList hileras(5);
  int cuantos = 0, hilera = 0;
  for (int fila = 0; fila < tablaContratos->CantidadFilas(); ++fila) {
    if (tablaContratos->Texto(fila, kConMarca).trimmed() != QLatin1String("1")) continue;
    // Tested before adding: 20 contracts take 220 characters, so the 21st still fits, and at 231
    // the next one opens a new text. The 106th mark finds no sixth text and stops the whole batch
    // with nothing sent.
    if (hileras[hilera].size() >= 221 && ++hilera == hileras.size()) {
      plataforma::FijePuntero(plataforma::vbDefault);
      plataforma::MsgBox(QStringLiteral("Excedió máximo de registros, valor del máximo es: ") +
                             QString::number(kMaximo).rightJustified(3, QLatin1Char('0')),
                         plataforma::vbQuestion, gNombreEmpresa);
      return;
    }
    ++cuantos;
    // Contract 12345 travels as 00000012345. Padding doesn't shorten, so a number must not exceed
    // eleven characters or the fixed positions of those after it would shift.
    hileras[hilera] += tablaContratos->Texto(fila, kConContrato).trimmed().rightJustified(11, QLatin1Char('0'));
  }
  if (cuantos == 0)
    return reporcta_registro_cpp::Avise(QStringLiteral("No existen contratos marcados para renovación, favor verifique"));
  QString sql = QStringLiteral("exec custodia..sp_RenovarContratos @nem_dep = ") + Lit(txtDepositante->text()) +
                QStringLiteral(" ,@nem_suc = ") + Lit(txtSucursal->text()) + QStringLiteral(" ,@usuario = ") +
                Lit(ModUtil::DevuelvaParametro("u")) + QStringLiteral(" ,@sistema = ") + Lit(Programa::Sistema()) +
                QStringLiteral(" ,@forma = 'REPORCTA' ,@empresa = ") + Lit(ModUtil::DevuelvaParametro("t"));
  // All five parameters are sent, from @hilera1 to @hilera5; those not needed go with an empty
  // text.
  for (int i = 0; i < hileras.size(); ++i)
    sql += QStringLiteral(" ,@hilera") + QString::number(i + 1) + QStringLiteral(" = ") + Lit(hileras[i].trimmed());
  // The count is padded to three digits, 7 as 007, which is enough for the maximum of 105.
  ModUtil::EjecuteSql(sql + QStringLiteral(" ,@cuantos  = ") + QString::number(cuantos).rightJustified(3, QLatin1Char('0')));
  const bool hay = Funciones_Varias::HayFila();
  // Read before the result is released on the next line; without a row the column is not touched.
  const bool hecho = hay && Funciones_Varias::DevuelvaColumna(1).trimmed() == QLatin1String("0");
  ModUtil::CanceleResultados();
  plataforma::FijePuntero(plataforma::vbDefault);
  if (!hay) return;
  if (!hecho) return reporcta_registro_cpp::Avise(QStringLiteral("No fue posible aplicar renovación de contratos"));
  plataforma::MsgBox(QStringLiteral("Renovación de contratos se aplico correctamente a contratos seleccionados."),
                     plataforma::vbInformation);
  // Starts the screen over after a success alone; on a failure the marks stay in the grid for
  // another attempt.
  IniciePantalla();
}
