// Sending a valued contribution to the trust: a second user's authority, the user's yes, the
// exchange's instruction procedure, the check that the instruction now exists, the audit row
// either way, and the grids refilled.
#include <QLineEdit>

#include "foundation/CERUTINA.h"
#include "foundation/Funciones_Varias.h"
#include "foundation/ModUtil_Formatos.h"
#include "foundation/ModUtil_Literales.h"
#include "foundation/ModUtil_Parametros.h"
#include "foundation/ModUtil_Sesion.h"
#include "foundation/NumeroDecimal.h"
#include "foundation/ObjetoGeneral.h"
#include "platform/ui/Cuadricula.h"
#include "platform/ui/Mensajes.h"
#include "repo/guarantees/REMANGAR.h"
#include "shell/CEACCESS.h"
#include "shell/GeUsuMan.h"
#include "shell/Programa.h"

using ModUtil::EncierreEnComillas;
using ModUtil::NumeroDecimal;

// Numeros fills this once per click, and the instruction, the check that follows and the audit
// text all take it by const reference, so the three carry the same figures.
struct REMANGAR::MontosEnvio {
  NumeroDecimal transado, facial, deterioro, precio;
};

namespace remangar_envio_cpp {

QString Con(const NumeroDecimal& n, const char* mascara) { return ModUtil::FormateeConMascara(n, QString::fromLatin1(mascara)); }
// The mask has no thousands separator because the text goes unquoted into SQL, where a comma would
// start another argument.
QString Monto(const NumeroDecimal& n) { return Con(n, "##########0.00"); }
// Zero skips the mask and goes out as the single digit 0.
QString Dias(int dias) { return dias != 0 ? Con(NumeroDecimal(dias), "#000") : QStringLiteral("0"); }
QString Literal(const QLineEdit* caja) { return EncierreEnComillas(caja->text().trimmed()); }

}  // namespace remangar_envio_cpp

// Every amount of the statement as a number; a blank shortfall (no figure) counts as 0.
bool REMANGAR::Numeros(MontosEnvio& m) const {
  const auto transado = ModUtil::LeaNumero(txtTransadoTraspaso->text()), facial = ModUtil::LeaNumero(txtAporte->text()),
             precio = ModUtil::LeaNumero(txtPrecioSucio->text());
  // Blank is tested before parsing, so a blank box becomes a zero while text that is no number
  // still leaves the optional empty and is refused below. The explicit optional type gives both
  // branches of the conditional the same type.
  const auto deterioro = txtMontoCobertura->text().trimmed().isEmpty() ? std::optional<NumeroDecimal>(NumeroDecimal())
                                                                       : ModUtil::LeaNumero(txtMontoCobertura->text());
  // The traded value is filled by a valuation, so a blank one means that no valuation has been
  // made. On any refusal m is left untouched.
  if (txtTransadoTraspaso->text().trimmed().isEmpty() || !transado || !facial || !precio || !deterioro) return false;
  // The order must follow the declaration of MontosEnvio: all four members have the same type, so
  // a swapped pair would compile and send wrong amounts.
  m = {*transado, *facial, *deterioro, *precio};
  return true;
}

// The dialog reports through the pointer in Autorizado, so quien is declared before it and
// outlives it. A name that is empty after trimming counts as a refusal, and the caller then stops
// without sending.
bool REMANGAR::Autorizante(QString& autoriza) {
  ObjetoGeneral quien;
  GeUsuMan dialogo(Programa::Sistema(), this);
  dialogo.Autorizado = &quien;
  dialogo.Ejecute();
  autoriza = quien.hilera.trimmed();
  return !autoriza.isEmpty();
}

// Takes the highest number already used by the operation and adds one: 7 gives 8. With no row, or
// a text that toInt cannot read, the highest counts as 0 and the first number is 1.
int REMANGAR::SiguienteConsecutivo() const {
  ModUtil::EjecuteSql(QStringLiteral("select max(cons) from bursatil..MSGAROPE where num_ope =") +
                      remangar_envio_cpp::Literal(txtopera));
  const int mayor = Funciones_Varias::HayFila() ? Funciones_Varias::DevuelvaColumna(1).trimmed().toInt() : 0;
  ModUtil::CanceleResultados();
  return mayor + 1;
}

// Only builds the text; btnIncluirOrden_Click runs it. The arguments go by position, so the order
// of the list is the contract with the procedure. The custody account appears twice on purpose of
// that order, second and fourth, and neither can be dropped without shifting the rest.
QString REMANGAR::SentenciaInstruccion(const MontosEnvio& m, int consecutivo, const QString& autoriza) const {
  using remangar_envio_cpp::Literal;
  // Texts are quoted, while amounts, day counts and the consecutive go as bare numbers. The day
  // counts come from the fields that CuenteDias leaves, not from boxes. For the centre, SAC
  // becomes '1' and any other text '2', the reverse of what LlenePosicion does with the code.
  const QStringList argumentos{QStringLiteral("'1'"),
                               Literal(txtCuentaCustodia),
                               Literal(VendedorTxt),
                               Literal(txtCuentaCustodia),
                               Literal(txtISINTraspaso),
                               Literal(txtEmisorTraspaso),
                               Literal(txtInstrumentoTraspaso),
                               Literal(txtSerieTraspaso),
                               remangar_envio_cpp::Monto(m.transado),
                               remangar_envio_cpp::Monto(m.facial),
                               remangar_envio_cpp::Monto(m.deterioro),
                               Literal(txtEstadoTraspaso),
                               EncierreEnComillas(ModUtil::DevuelvaParametro("u")),
                               Literal(txtopera),
                               QString::number(consecutivo),
                               EncierreEnComillas(tipoAporte_),
                               remangar_envio_cpp::Dias(diasVen_),
                               remangar_envio_cpp::Dias(diasAcu_),
                               remangar_envio_cpp::Dias(diasPro_),
                               remangar_envio_cpp::Con(m.precio, "####0.0000"),
                               EncierreEnComillas(Programa::Sistema()),
                               QStringLiteral("'REMANGAR'"),
                               EncierreEnComillas(ModUtil::DevuelvaParametro("t")),
                               txtCENAC->text() == QLatin1String("SAC") ? QStringLiteral("'1'") : QStringLiteral("'2'"),
                               EncierreEnComillas(autoriza),
                               Literal(txtCuentaLarga)};
  return QStringLiteral(" exec bursatil..sp_Alta_INSTRUCCIONES ") + argumentos.join(QStringLiteral(", "));
}

// The instruction of that consecutive, and of the security and face sent: another operator's
// instruction under the same number is no success of this one.
bool REMANGAR::Registrada(const MontosEnvio& m, int consecutivo) const {
  // The face is written with the same two-decimal mask that SentenciaInstruccion used, so the
  // comparison is made against the figure as it was sent, not against the box as typed.
  ModUtil::EjecuteSql(QStringLiteral("select 1 from bursatil..TRASAPOR where num_ope =") + remangar_envio_cpp::Literal(txtopera) +
                      QStringLiteral("and cons =  ") + QString::number(consecutivo) + QStringLiteral(" and nem_emi = ") +
                      remangar_envio_cpp::Literal(txtEmisorTraspaso) + QStringLiteral(" and nem_ins = ") +
                      remangar_envio_cpp::Literal(txtInstrumentoTraspaso) + QStringLiteral(" and serie = ") +
                      remangar_envio_cpp::Literal(txtSerieTraspaso) + QStringLiteral(" and facial = ") +
                      remangar_envio_cpp::Monto(m.facial));
  const bool hay = Funciones_Varias::HayFila();
  ModUtil::CanceleResultados();
  return hay;
}

// Both outcomes share one layout and differ only in the opening label, so a failed send records
// the same details as a good one. The texts keep the SQL quotes that Literal puts round them.
QString REMANGAR::TextoBitacora(const MontosEnvio& m, bool realizado) const {
  using remangar_envio_cpp::Literal;
  using remangar_envio_cpp::Monto;
  return (realizado ? QStringLiteral("[Custodio   ") : QStringLiteral("[Aporte NO realizado. Custodio:   ")) + Literal(VendedorTxt) +
         QStringLiteral("][ Cuenta    ") + Literal(txtCuentaCustodia) + QStringLiteral("][ Isin      ") + Literal(txtISINTraspaso) +
         QStringLiteral("][ Transado  ") + Monto(m.transado) + QStringLiteral("][ Facial    ") + Monto(m.facial) +
         QStringLiteral("][ Deterioro ") + Monto(m.deterioro) + QStringLiteral("][ Operacion ") + Literal(txtopera) +
         QStringLiteral("][ Traspaso por Aporte ]");
}

// Runs the send as a chain in which each refusal returns before anything is written: amounts,
// multiples, second user, confirmation. Only then are the number taken, the instruction sent and
// its presence checked.
void REMANGAR::btnIncluirOrden_Click() {
  // It has to be a named local: its destructor then runs on every way out, early returns included,
  // whereas an unnamed temporary would end on this very line.
  const ModUtil::FinAutorizacion finDelActo;  // the authorising user counts for this act alone
  MontosEnvio m;
  if (!Numeros(m)) {
    plataforma::MsgBox(QStringLiteral("Favor Valorar antes de Procesar. Indique el monto del Aporte"), plataforma::vbCritical, gTitulo);
    return txtAporte->setFocus();
  }
  // Command2_Click sets this flag when the multiples check fails. It stays set until another
  // valuation, another choice of security or the end of a send clears it.
  if (multiploFallido_) {
    plataforma::MsgBox(QStringLiteral("Favor indicar una cantidad que cumpla con los múltiplos de la emisión"), plataforma::vbCritical, gTitulo);
    return txtAporte->setFocus();
  }
  QString autoriza;
  if (!Autorizante(autoriza)) return;
  // The second button, No, is the default, so pressing Enter by reflex does not send the
  // contribution.
  if (plataforma::MsgBox(QStringLiteral("¿Desea realizar el traslado al TRAMONTEL?"),
                         plataforma::vbYesNo + plataforma::vbQuestion + plataforma::vbDefaultButton2,
                         QStringLiteral("Traslado de Aporte en Valores")) != plataforma::vbYes)
    return;
  // The number is kept in a local because the instruction and Registrada must use the same one;
  // asking again after the send would give the next number.
  const int consecutivo = SiguienteConsecutivo();
  ValideGarantia();
  ModUtil::EjecuteSql(SentenciaInstruccion(m, consecutivo, autoriza));
  ModUtil::CanceleResultados();
  // Success is judged by finding the row, not by what the procedure returned, since its results
  // have just been discarded.
  const bool realizado = Registrada(m, consecutivo);
  if (realizado)
    plataforma::MsgBox(QStringLiteral("Aporte realizado exitosamente."), plataforma::vbInformation, gTitulo);
  else
    plataforma::MsgBox(QStringLiteral("El aporte No fue realizado. Favor contactar a la Mesa de Ayuda."), plataforma::vbCritical, gTitulo);
  txtAporte->setFocus();
  // TextoBitacora reads the boxes, so the audit row has to be written before the request is
  // emptied.
  CEACCESS::RegistreBitacora(Programa::Sistema(), QStringLiteral("REMANGAR"), ModUtil::DevuelvaParametro("u"), TextoBitacora(m, realizado));
  VacieSolicitud(true);
  tablaTraspasos->Limpie();
  // Cleared so that the next request does not inherit a failed multiple from this one.
  multiploFallido_ = false;
  LleneTraspasos();
  LleneAportes();
}
