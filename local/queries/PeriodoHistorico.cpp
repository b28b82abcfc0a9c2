/*
 * Lets the user choose between today's cut-off and a past month, and checks that the month's
 * history tables exist. The radio buttons show or hide the month and year boxes, leaving a box
 * validates and normalises it, and Verifique asks the database for a table and returns to today's
 * option when it is missing. The screen joins in through the optional callbacks alEditar,
 * alValidarAno and alFaltar.
 */
#include "local/queries/PeriodoHistorico.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRadioButton>

#include "foundation/CERUTINA.h"
#include "foundation/CERUTINA_Servicios.h"
#include "foundation/Funciones_Varias.h"
#include "foundation/ModUtil_Controles.h"
#include "foundation/ModUtil_Formatos.h"
#include "foundation/ModUtil_Literales.h"
#include "foundation/ModUtil_Sesion.h"
#include "local/capture/ControlesCaptura.h"
#include "platform/ui/EventosFoco.h"
#include "platform/ui/FiltroTeclas.h"
#include "platform/ui/Mensajes.h"

PeriodoHistorico::PeriodoHistorico(QWidget* pantalla, Ajustes ajustes) : a_(ajustes) {
  frmtipoconsulta = ControlesCaptura::Marco(pantalla, "frmtipoconsulta", a_.marco);
  opmaest = ControlesCaptura::Opcion(frmtipoconsulta, "opmaest", a_.opcionHoy, true);
  ophistorico = ControlesCaptura::Opcion(frmtipoconsulta, "ophistorico", a_.opcionHistorico);
  panmesano = new QWidget(frmtipoconsulta);
  panmesano->setObjectName(QStringLiteral("panmesano"));
  auto* fila = new QHBoxLayout(panmesano);
  fila->setContentsMargins(0, 0, 0, 0);
  if (a_.etiquetaFecha) fila->addWidget(ControlesCaptura::Rotulo(panmesano, "lblfecha_corte", a_.etiquetaFecha));
  txtmes_corte = ControlesCaptura::Caja(panmesano, "txtmes_corte", 2);
  txtano_corte = ControlesCaptura::Caja(panmesano, "txtano_corte", 4);
  fila->addWidget(ControlesCaptura::Rotulo(panmesano, "lblmes_corte", a_.etiquetaMes));
  fila->addWidget(txtmes_corte);
  fila->addWidget(ControlesCaptura::Rotulo(panmesano, "lblano_corte", a_.etiquetaAno));
  fila->addWidget(txtano_corte);
  frmtipoconsulta->layout()->addWidget(panmesano);
  panmesano->hide();

  // The handlers capture this, so the object must stay in place for as long as the widgets live.
  // clicked answers the user only: the setChecked in Limpie does not run ElijaHoy.
  QObject::connect(ophistorico, &QRadioButton::clicked, panmesano, [this] { ElijaHistorico(); });
  QObject::connect(opmaest, &QRadioButton::clicked, panmesano, [this] { ElijaHoy(); });
  for (QLineEdit* caja : {txtmes_corte, txtano_corte}) {
    plataforma::InstaleEntrada(caja, [caja] { ModUtil::Sel(caja); });
    plataforma::InstaleFiltroTeclas(caja, [this](int& t) { FiltreTecla(t); });
  }
  plataforma::InstaleSalida(txtmes_corte, [this] { SalgaMes(); });
  plataforma::InstaleSalida(txtano_corte, [this] { SalgaAno(); });
  // textEdited fires on typing, not on setText, so padding the month in SalgaMes does not wipe the
  // year. A month typed anew does, as the year was validated together with the old one.
  QObject::connect(txtmes_corte, &QLineEdit::textEdited, panmesano, [this] {
    txtano_corte->clear();
    if (alEditar) alEditar();
  });
  QObject::connect(txtano_corte, &QLineEdit::textEdited, panmesano, [this] {
    if (alEditar) alEditar();
  });
}

bool PeriodoHistorico::EsHistorico() const { return ophistorico->isChecked(); }

bool PeriodoHistorico::FaltaMesAno() const {
  return EsHistorico() && (txtmes_corte->text().isEmpty() || txtano_corte->text().isEmpty());
}

QString PeriodoHistorico::MesAno() const { return txtmes_corte->text() + txtano_corte->text(); }

// Cuts at fixed positions, so the month needs two digits and the year four: "122021" gives "2112".
QString PeriodoHistorico::Sufijo(const QString& mesAno) { return mesAno.mid(4, 2) + mesAno.left(2); }

QString PeriodoHistorico::SentenciaSondeo(const QString& tabla) {
  return QStringLiteral("select name from historico..sysobjects where type = 'U' and name = ") +
         ModUtil::EncierreEnComillas(tabla);
}

// Returns the qualified name, or empty after telling the user and resetting the choice. The
// pending results are cancelled before anything else happens.
QString PeriodoHistorico::Verifique(const QString& tabla) {
  ModUtil::EjecuteSql(SentenciaSondeo(tabla));
  const bool hay = Funciones_Varias::HayFila();
  ModUtil::CanceleResultados();
  if (hay) return QStringLiteral("historico..") + tabla;
  if (a_.beepFaltante) plataforma::Beep();
  plataforma::MsgBox(QStringLiteral("Faltan históricos para la fecha correspondiente "), plataforma::vbQuestion,
                     gNombreEmpresa);
  // Runs before the reset, so the callback still finds the month and year in the boxes.
  if (alFaltar) alFaltar();
  Limpie();
  // Limpie does nothing while today's option is chosen, so the boxes are emptied here for that
  // case too.
  txtmes_corte->clear();
  txtano_corte->clear();
  return {};
}

// Gives both names or neither. The detail table is not sought when the master is missing, so the
// user gets a single message.
bool PeriodoHistorico::VerifiqueMes(const QString& mesAno, const char* prefijoMaestro, const char* prefijoDetalle,
                                    QString& maestro, QString& detalle) {
  const QString sufijo = Sufijo(mesAno);
  maestro = Verifique(QLatin1String(prefijoMaestro) + sufijo);
  detalle = maestro.isEmpty() ? QString() : Verifique(QLatin1String(prefijoDetalle) + sufijo);
  if (detalle.isEmpty()) maestro.clear();
  return !detalle.isEmpty();
}

void PeriodoHistorico::Limpie() {
  if (!EsHistorico()) return;
  txtmes_corte->clear();
  txtano_corte->clear();
  panmesano->hide();
  opmaest->setChecked(true);
}

// True means that a box was still empty and the focus went back to the month, so the caller should
// not go on.
bool PeriodoHistorico::GuardeFoco(const QString& texto, const QString& titulo) {
  if (panmesano->isHidden() || !(txtmes_corte->text().isEmpty() || txtano_corte->text().isEmpty())) return false;
  plataforma::Beep();
  plataforma::MsgBox(texto, plataforma::vbQuestion, titulo);
  txtmes_corte->setFocus();
  return true;
}

void PeriodoHistorico::ElijaHistorico() {
  panmesano->show();
  txtmes_corte->setFocus();
}

void PeriodoHistorico::ElijaHoy() {
  txtmes_corte->clear();
  txtano_corte->clear();
  panmesano->hide();
}

void PeriodoHistorico::SalgaMes() {
  const QString texto = txtmes_corte->text().trimmed();
  if (texto.isEmpty()) return;
  bool numero = false;
  const int mes = texto.toInt(&numero);
  if (!numero || mes < 1 || mes > 12) {
    plataforma::Beep();
    if (a_.vacieInvalido) txtmes_corte->clear();
    plataforma::MsgBox(QStringLiteral("El número digitado no es valido para hacer mención a un mes, favor corrija"),
                       plataforma::vbQuestion, gNombreEmpresa);
    txtmes_corte->setFocus();
  }
  // Padding keeps the cuts in Sufijo right: "3" becomes "03", while an unpadded "32021" would give
  // "1" and "32". This also runs after a refused month that was left in the box.
  if (!txtmes_corte->text().isEmpty())
    txtmes_corte->setText(ModUtil::FormateeConMascara(txtmes_corte->text().trimmed(), QStringLiteral("00")));
}

void PeriodoHistorico::SalgaAno() {
  if (txtmes_corte->text().isEmpty() || txtano_corte->text().isEmpty()) return;
  // The first of the month stands in, to check month and year as a full date.
  QString fecha = QStringLiteral("01") + txtmes_corte->text() + txtano_corte->text();
  if (!CERUTINA::ValideFechaTexto(fecha)) {
    if (a_.vacieInvalido) txtano_corte->clear();
    txtano_corte->setFocus();
    return;
  }
  // Position 6 is where the year starts in "01/12/2021", so this relies on the check leaving fecha
  // in that form; in the raw "01122021" it would give "21".
  txtano_corte->setText(fecha.mid(6, 4));
  if (alValidarAno) alValidarAno();
}

// Setting tecla to 0 swallows the key. Enter is swallowed and sent on as a Tab; digits, the slash
// and backspace (8) pass.
void PeriodoHistorico::FiltreTecla(int& tecla) const {
  if (tecla == 13) {
    tecla = 0;
    CERUTINA::EnvieTeclas(QStringLiteral("{TAB}"));
    return;
  }
  if ((tecla >= '0' && tecla <= '9') || tecla == '/' || tecla == 8 || tecla == 0) return;
  tecla = 0;
  if (a_.beepTeclas) plataforma::Beep();
}
