// Every screen of VORTA's menu and the dialogs they open, as a user first sees them on the office
// screen (1280x800), in the main window at the size it opens with: opened on the demo data as
// DIRECTOR, who has every screen, each is checked for buttons that say nothing, captions and tabs
// cut short, widgets drawn over one another or out of the window's view, amount boxes and columns
// that hide part of the largest amount they hold, toolbars that hide keys,
// grid columns a user types in that open out of view, and grids that open scrolled sideways. A
// new screen or dialog joins its table with one line; the test fails a dialog the sources declare
// that is not in it.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFocusFrame>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "shell/Programa.h"
#include "trust/MNUREPOR.h"
#include "local/capture/CEMODPEN.h"
#include "platform/ui/CajaMascara.h"
#include "platform/ui/Cuadricula.h"
#include "platform/ui/EventosFoco.h"
#include "platform/ui/EjecutorModal.h"
#include "platform/ui/ImagenesTeclas.h"
#include "picklists/FormaAyuda.h"
#include "foundation/CEREPORT.h"
#include "apps/vorta/tests/DialogosDelPrograma.h"
#include "apps/vorta/tests/EntornoSelka.h"
#include "apps/vorta/tests/VentanasDePantallas.h"
#include "testing/Geometria.h"

namespace disposicion_pantallas_test_cpp {

// A value the user types into a box, then leaves it, so that the screen fills what it shows; with
// no value, a button the user clicks.
struct Entrada {
  const char* caja;
  const char* valor;
};

// The repo-in-account screens shown again with every repo, as the user refreshes them.
const std::vector<Entrada> kTodosLosReportos = {{"optTodosReportos", nullptr}};

// A screen opened from its menu item by `usuario` (DIRECTOR unless the screen serves only
// participants). `excepcion`: a known fault its own change mends, said in one line; the screen
// is opened but not judged while it stands. `entradas`: what is typed before it is judged again,
// with the names, dates and amounts the program writes in.
struct Pantalla {
  const char* item;
  const char* usuario = "DIRECTOR";
  const char* excepcion = nullptr;
  std::vector<Entrada> entradas = {};
};

const Pantalla kPantallas[] = {
    {"mnuCIMAINST"},
    {"mnuCIMAANOT"},
    {"mnuCIMAMOAN"},
    {"mnuCIMATRDI"},
    {"mnuCIMAVALO"},
    {"mnuCIMAOPPE"},
    {"mnuCIPRASCO"},
    {"mnuCIPRASVE"},
    {"mnuCIPRVEPO"},
    {"mnuCIMAREVE"},
    {"mnuCETRASPA"},
    {"mnuCETRADEP"},
    {"mnuCETRAISI"},
    {"mnuCESALIDA"},
    {"mnuCEFRAMAC"},
    {"mnuCEMODPEN"},
    {"mnuCETITULO"},
    {"mnuCEBOROPE"},
    {"mnuCEBOLPUE"},
    {"mnuCEREVERS"},
    {"mnuCIMAOPCU"},
    {"mnuCEAPRENT", "CORREDOR"},
    {"mnuCIINSALD", "DIRECTOR", nullptr, {{"txDepositante", "ALDEB"}}},
    {"mnuCIINCUST"},
    {"mnuCIINMOCU"},
    {"mnuCIINCUIS"},
    {"mnuCISALEMI"},
    {"mnuCIINOPPE"},
    {"mnuCIINVENP"},
    {"mnuCIINREFA"},
    {"mnuMEPREINF"},
    {"mnuTBNOTAS"},
    {"mnuCECONOPE", "DIRECTOR", nullptr, {{"txtope_at", "202509000300"}}},
    {"mnuCRCONOPE"},
    {"mnuCRISIREC"},
    {"mnuCECONMOV"},
    {"mnuCIMACUEN"},
    {"mnuCIMACUEN", "CORREDOR"},
    {"mnuREMANGAR", "DIRECTOR", nullptr, {{"txtopera", "2612000"}}},
    {"mnuRELISGAR"},
    {"mnuREGARPUE"},
    {"mnuREPUERES"},
    {"mnuLIOPEPLA"},
    {"mnuCIINLIAR"},
    {"mnuCIINLIIN"},
    {"mnuCIINLIIR"},
    {"mnuCIINMOAC"},
    {"mnuCIINMOIN"},
    {"mnuCIINMOEM"},
    {"mnuCIINMOSA"},
    {"mnuCIINPADE"},
    {"mnuCIINPAPE"},
    {"mnuCIINPADA"},
    {"mnuCIINSPLI"},
    {"mnuCIINPADP"},
    {"mnuCIINASAC"},
    {"mnuREPORCTA", "CORREDOR", nullptr, kTodosLosReportos},
    {"mnuREPORCTA", "APROBADO", nullptr, kTodosLosReportos},
    {"mnuREPCTACD", "DIRECTOR", nullptr, kTodosLosReportos},
    {"mnuCIINVEDI"},
    {"mnuCIINPRVE"},
    {"mnuCIMAACCI"},
    {"mnuCIMADESF"},
    {"mnuCIMADESF", "EMIALIM"},
    {"mnuREOEXTR"},
    {"mnuREOPREP"},
    {"mnuTBCONRET"},
    {"mnuCIMODCTA", "DIRECTOR", nullptr, {{"txDepositante", "ALDEB"}}},
    {"mnuCIMODCTA", "CORREDOR"},
    {"mnuCECONTAS", "DIRECTOR", nullptr, {{"txtnem_tas", "TBP"}}},
    {"mnuCESTCADE"},
    {"MNUCERTIMAC"},
    {"mnuCEESTMES", "DIRECTOR", nullptr, {{"txtDepositante", "ALDEB"}}},
};

// Items that run something instead of opening a window.
const char* const kAcciones[] = {"mnuClear"};

// The dialogs of the program as its headers declare them: every class that derives from
// QDialog, directly or through another, and that no other class derives from.
QStringList DialogosDeLasFuentes() {
  static const QRegularExpression clase(QStringLiteral(R"(^class\s+(\w+)\s*(?:final\s*)?:\s*public\s+([\w:]+))"),
                                        QRegularExpression::MultilineOption);
  const QString raiz = QStringLiteral(VORTA_FUENTES);
  std::map<QString, QString> base;
  QDirIterator it(raiz, {QStringLiteral("*.h")}, QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString ruta = it.next();
    const QString relativa = ruta.mid(raiz.size() + 1);
    if (relativa.startsWith(QLatin1String("build")) || relativa.contains(QLatin1String("tests/")) ||
        relativa.startsWith(QLatin1String("testing/")) || relativa.startsWith(QLatin1String("server/")) ||
        relativa.startsWith(QLatin1String("bench/")) || relativa.startsWith(QLatin1Char('.')))
      continue;
    QFile archivo(ruta);
    if (!archivo.open(QIODevice::ReadOnly)) continue;
    const QString texto = QString::fromUtf8(archivo.readAll());
    for (auto m = clase.globalMatch(texto); m.hasNext();) {
      const auto c = m.next();
      base[c.captured(1)] = c.captured(2).section(QStringLiteral("::"), -1);
    }
  }
  std::set<QString> bases;
  QStringList dialogos;
  for (const auto& [nombre, padre] : base) {
    QString b = padre;
    while (b != QLatin1String("QDialog") && base.count(b)) b = base[b];
    if (b != QLatin1String("QDialog")) continue;
    dialogos << nombre;
    bases.insert(padre);
  }
  dialogos.removeIf([&bases](const QString& d) { return bases.count(d) > 0; });
  return dialogos;
}

QString Nombre(const QWidget* w) {
  return QString::fromLatin1(w->metaObject()->className()) + QLatin1Char(' ') + w->objectName();
}

bool Visible(const QWidget* w, const QWidget* ventana) { return w->isVisibleTo(ventana) && w->isVisible(); }

// Widgets whose children are the parts of one control, laid on one another by design.
bool EsCompuesto(const QWidget* w) {
  return qobject_cast<const QAbstractScrollArea*>(w) || qobject_cast<const QComboBox*>(w) ||
         qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QToolBar*>(w) ||
         qobject_cast<const QTabBar*>(w) || qobject_cast<const QLineEdit*>(w) ||
         qobject_cast<const QAbstractButton*>(w);
}

// Inside a composed control: its parts are its own business.
bool DentroDeCompuesto(const QWidget* w, const QWidget* ventana) {
  for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget()) {
    if (EsCompuesto(p)) return true;
    if (p == ventana) break;
  }
  return false;
}

// A button drawn only to fill a row, or to show a caption later: flat, without picture or
// text, it shows nothing.
bool EsRelleno(const QAbstractButton* b) {
  const auto* p = qobject_cast<const QPushButton*>(b);
  return p && p->isFlat() && p->text().isEmpty() && p->icon().isNull();
}

// A filler takes no click and no focus, paints nothing of its own over the panel it fills, and
// stays inside its row.
QStringList FaltasDeRelleno(QAbstractButton& b) {
  QStringList faltas;
  if (b.focusPolicy() != Qt::NoFocus || !b.testAttribute(Qt::WA_TransparentForMouseEvents))
    faltas << Nombre(&b) + QStringLiteral(" rellena pero toma el foco o el clic");
  const QImage imagen = b.grab().toImage();
  for (int y = 0; y < imagen.height() && faltas.isEmpty(); ++y)
    for (int x = 0; x < imagen.width(); ++x)
      if (imagen.pixel(x, y) != imagen.pixel(0, 0)) {
        faltas << Nombre(&b) + QStringLiteral(" rellena pero se dibuja como una tecla");
        break;
      }
  if (const QWidget* fila = b.parentWidget(); b.y() < 0 || b.geometry().bottom() > fila->height() - 1)
    faltas << Nombre(&b) + QStringLiteral(" sale de su fila");
  return faltas;
}

// The open columns a user types in or ticks, as the first row tells them (a grid without rows
// asks nothing yet).
std::vector<int> ColumnasDeEntrada(plataforma::Cuadricula& c) {
  std::vector<int> columnas;
  if (c.CantidadFilas() == 0 || c.editTriggers() == QAbstractItemView::NoEditTriggers) return columnas;
  for (int col = 0; col < c.CantidadColumnas(); ++col) {
    const Qt::ItemFlags f = c.Modelo().flags(c.Modelo().index(0, col));
    if (c.isColumnHidden(col) || c.columnWidth(col) == 0 || !(f & (Qt::ItemIsEditable | Qt::ItemIsUserCheckable)))
      continue;
    bool impedir = false;
    emit c.AntesDeEditar(0, col, impedir);
    if (!impedir) columnas.push_back(col);
  }
  return columnas;
}

// Open columns narrower than their heading, which then shows cut.
QStringList TitulosCortados(const plataforma::Cuadricula& c) {
  QStringList faltas;
  for (int col = 0; col < c.CantidadColumnas(); ++col)
    if (!c.isColumnHidden(col) && c.columnWidth(col) > 0 &&
        c.columnWidth(col) < c.horizontalHeader()->sectionSizeHint(col))
      faltas << Nombre(&c) + QStringLiteral(" corta el título \"") +
                    c.Modelo().headerData(col, Qt::Horizontal, Qt::DisplayRole).toString() + QLatin1Char('"');
  return faltas;
}

// A tab set shows every tab's text whole, without the arrows that scroll it.
QStringList PestanasCortadas(const QTabBar& barra) {
  if (barra.width() >= barra.sizeHint().width()) return {};
  QStringList textos;
  for (int i = 0; i < barra.count(); ++i) textos << barra.tabText(i);
  return {Nombre(&barra) + QStringLiteral(" corta sus pestañas \"") + textos.join(QStringLiteral("\", \"")) +
          QLatin1Char('"')};
}

// A toolbar shows every key as a picture that says what it does, none hidden behind its
// extension button.
QStringList FaltasBarra(const QToolBar& barra) {
  QStringList faltas;
  for (QToolButton* b : barra.findChildren<QToolButton*>(QString(), Qt::FindDirectChildrenOnly)) {
    if (!b->isVisible()) continue;
    if (b->objectName() == QLatin1String("qt_toolbar_ext_button"))
      faltas << Nombre(&barra) + QStringLiteral(" esconde teclas tras su extensión");
    else if (b->icon().isNull() || b->toolButtonStyle() != Qt::ToolButtonIconOnly || b->toolTip().trimmed().isEmpty())
      faltas << Nombre(&barra) + QStringLiteral(" muestra \"") + b->text() + QStringLiteral("\" sin imagen o sin ayuda");
  }
  return faltas;
}

// The job a key does: its toolbar key, else what its tooltip or caption says.
QString Trabajo(const QAbstractButton* b) {
  const auto* t = qobject_cast<const QToolButton*>(b);
  if (t && t->defaultAction() && !t->defaultAction()->objectName().isEmpty())
    return t->defaultAction()->objectName().toLower();
  return b->toolTip().trimmed().isEmpty() ? b->text() : b->toolTip().trimmed();
}

// Every key shows a picture of its own job: none stands in for a missing one, and two keys of
// one window that do different jobs do not look the same.
QStringList FaltasImagenes(QWidget* ventana) {
  QStringList faltas;
  std::vector<std::pair<QImage, const QAbstractButton*>> vistas;
  for (QAbstractButton* b : ventana->findChildren<QAbstractButton*>()) {
    const bool tecla = qobject_cast<QToolBar*>(b->parentWidget()) || qobject_cast<QPushButton*>(b);
    if (!tecla || !Visible(b, ventana) || b->icon().isNull() || b->objectName() == QLatin1String("qt_toolbar_ext_button"))
      continue;
    if (plataforma::EsImagenDeRespaldo(b->icon()))
      faltas << Nombre(b) + QStringLiteral(" muestra una imagen de respaldo para \"") + Trabajo(b) + QLatin1Char('"');
    const QImage dibujo = b->icon().pixmap(16, 16).toImage();
    for (const auto& [otro, quien] : vistas)
      if (otro == dibujo && Trabajo(quien) != Trabajo(b))
        faltas << QStringLiteral("\"") + Trabajo(quien) + QStringLiteral("\" y \"") + Trabajo(b) +
                      QStringLiteral("\" muestran la misma imagen");
    vistas.emplace_back(dibujo, b);
  }
  return faltas;
}

// The width a one-line box shows its text in, as the box itself paints it.
int AnchoDeTexto(const QLineEdit& caja) {
  QStyleOptionFrame opcion;
  opcion.initFrom(&caja);
  opcion.rect = caja.contentsRect();
  opcion.lineWidth = caja.hasFrame() ? caja.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opcion, &caja) : 0;
  const QRect contenido = caja.style()->subElementRect(QStyle::SE_LineEditContents, &opcion, &caja);
  const int margenQt = 2;  // QLineEdit keeps this much on either side of its text
  return contenido.width() - caja.textMargins().left() - caja.textMargins().right() - 2 * margenQt;
}

// A date box: its text, or its mask, is a day, month and year.
bool EsCajaDeFecha(const QLineEdit& caja) {
  static const QRegularExpression fecha(QStringLiteral(R"(^[0-9_ ]{2}[/-][0-9_ ]{2}[/-][0-9_ ]{4}$)"));
  const auto* mascara = qobject_cast<const plataforma::CajaMascara*>(&caja);
  return fecha.match(caja.displayText()).hasMatch() ||
         (mascara && mascara->Mascara().count(QLatin1Char('/')) == 2 && mascara->Mascara().size() == 10);
}

// A box shows the start of the text the program put in it, and a date box holds a whole date.
QStringList FaltasDeCaja(const QLineEdit& caja) {
  QStringList faltas;
  const int ancho = AnchoDeTexto(caja);
  const QFontMetrics medida = caja.fontMetrics();
  if (medida.horizontalAdvance(caja.displayText()) > ancho && caja.cursorPosition() != 0)
    faltas << Nombre(&caja) + QStringLiteral(" no muestra el inicio de \"") + caja.displayText() + QLatin1Char('"');
  if (EsCajaDeFecha(caja) && medida.horizontalAdvance(QStringLiteral("00/00/0000")) > ancho)
    faltas << Nombre(&caja) + QStringLiteral(" es más angosta que una fecha");
  return faltas;
}

// An amount box: one with an amount format, one made an amount box, or one the program filled
// with an amount of thousands.
bool EsCajaDeMonto(const QLineEdit& caja) {
  static const QRegularExpression monto(QStringLiteral(R"(^\(?-?\d{1,3}(,\d{3})+\.\d\d\)?$)"));
  const auto* mascara = qobject_cast<const plataforma::CajaMascara*>(&caja);
  return (mascara && mascara->Formato().numerico) || caja.property("cajaMonto").toBool() ||
         monto.match(caja.displayText().trimmed()).hasMatch();
}

// An amount box shows the largest amount its column holds whole, as the program writes it in;
// what the box held comes back, and the screen is told of neither.
QStringList FaltasDeMonto(QLineEdit& caja) {
  if (!EsCajaDeMonto(caja)) return {};
  auto* mascara = qobject_cast<plataforma::CajaMascara*>(&caja);
  const bool conFormato = mascara && mascara->Formato().numerico;
  const QString antes = mascara ? mascara->Texto() : caja.text();
  const auto escriba = [&](const QString& texto) {
    if (mascara) mascara->FijeTexto(texto);
    else caja.setText(texto);
  };
  const QSignalBlocker bloqueo(&caja);
  escriba(conFormato ? QStringLiteral("-12345678901234.56") : QStringLiteral("-12,345,678,901,234.56"));
  const QString visto = caja.displayText();
  QStringList faltas;
  if (caja.fontMetrics().horizontalAdvance(visto) > AnchoDeTexto(caja))
    faltas << Nombre(&caja) + QStringLiteral(" esconde parte del monto \"") + visto + QLatin1Char('"');
  escriba(antes);
  return faltas;
}

// An amount column opens wide enough for the largest amount it holds.
QStringList ColumnasDeMontoAngostas(const plataforma::Cuadricula& c) {
  QStringList faltas;
  for (int col = 0; col < c.CantidadColumnas(); ++col) {
    const plataforma::FormatoVisual formato = c.FormatoColumna(col);
    if (!formato.numerico || c.isColumnHidden(col) || c.columnWidth(col) == 0) continue;
    if (c.fontMetrics().horizontalAdvance(formato.Muestre(QStringLiteral("-12345678901234.56"))) > c.columnWidth(col))
      faltas << Nombre(&c) + QStringLiteral(" esconde parte de un monto en la columna \"") +
                    c.Modelo().headerData(col, Qt::Horizontal, Qt::DisplayRole).toString() + QLatin1Char('"');
  }
  return faltas;
}

// What the user sees wrong in `ventana`; `vista` is the part of it on the screen, in its own
// coordinates.
QStringList Faltas(QWidget* ventana, const QRect& vista) {
  QStringList faltas;
  const auto widgets = ventana->findChildren<QWidget*>();
  for (QWidget* w : widgets) {
    if (!Visible(w, ventana) || w->isWindow() || qobject_cast<QFocusFrame*>(w)) continue;
    const bool suelto = !DentroDeCompuesto(w, ventana);
    if (auto* b = qobject_cast<QAbstractButton*>(w);
        b && suelto && EsRelleno(b) && b->objectName().compare(QLatin1String("CmdRelleno"), Qt::CaseInsensitive) == 0)
      faltas << FaltasDeRelleno(*b);
    if (auto* b = qobject_cast<QAbstractButton*>(w); b && suelto && !EsRelleno(b)) {
      const bool dice = !b->text().trimmed().isEmpty() || !b->toolTip().trimmed().isEmpty();
      if (!dice) faltas << Nombre(w) + QStringLiteral(" sin texto ni ayuda");
      if (!b->text().isEmpty() && b->width() < b->sizeHint().width())
        faltas << Nombre(w) + QStringLiteral(" corta su texto \"") + b->text() + QLatin1Char('"');
    }
    if (auto* l = qobject_cast<QLabel*>(w); l && suelto && !l->wordWrap() && !l->text().isEmpty() &&
                                            l->width() < l->sizeHint().width())
      faltas << Nombre(w) + QStringLiteral(" corta su texto \"") + l->text() + QLatin1Char('"');
    if (auto* caja = qobject_cast<QLineEdit*>(w)) faltas << FaltasDeCaja(*caja);
    if (auto* caja = qobject_cast<QLineEdit*>(w); caja && suelto) faltas << FaltasDeMonto(*caja);
    if (auto* g = qobject_cast<QGroupBox*>(w); g && g->width() < g->minimumSizeHint().width())
      faltas << Nombre(w) + QStringLiteral(" corta su contenido");
    if (suelto) {
      const QRect donde(w->mapTo(ventana, QPoint(0, 0)), w->size());
      if (!vista.contains(donde)) faltas << Nombre(w) + QStringLiteral(" fuera de la vista");
    }
    if (auto* t = qobject_cast<QToolBar*>(w)) faltas << FaltasBarra(*t);
    if (auto* t = qobject_cast<QTabBar*>(w)) faltas << PestanasCortadas(*t);
    if (auto* c = qobject_cast<plataforma::Cuadricula*>(w)) faltas << TitulosCortados(*c) << ColumnasDeMontoAngostas(*c);
    // A grid the program filled opens at its first column.
    if (auto* c = qobject_cast<plataforma::Cuadricula*>(w); c && c->CantidadFilas() > 0 && c->horizontalScrollBar()->value() != 0)
      faltas << Nombre(w) + QStringLiteral(" abre corrida de lado");
    if (auto* c = qobject_cast<plataforma::Cuadricula*>(w))
      for (int col : ColumnasDeEntrada(*c))
        if (c->columnViewportPosition(col) + c->columnWidth(col) > c->viewport()->width())
          faltas << Nombre(w) + QStringLiteral(" columna ") + QString::number(col) + QStringLiteral(" fuera de la vista");
  }
  // Siblings laid out by a layout never overlap; the parts of one control are not siblings.
  for (QWidget* padre : widgets + QList<QWidget*>{ventana}) {
    if (!Visible(padre, ventana) || EsCompuesto(padre) || DentroDeCompuesto(padre, ventana)) continue;
    QList<QWidget*> hijos;
    for (QWidget* h : padre->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
      if (Visible(h, ventana) && !h->isWindow() && !qobject_cast<QFocusFrame*>(h)) hijos << h;
    for (int i = 0; i < hijos.size(); ++i)
      for (int j = i + 1; j < hijos.size(); ++j)
        if (hijos[i]->geometry().intersects(hijos[j]->geometry()))
          faltas << Nombre(hijos[i]) + QStringLiteral(" sobre ") + Nombre(hijos[j]);
  }
  return faltas;
}

// What `Faltas` finds, and contents crushed to fit: a window smaller than they need.
QStringList FaltasDeVentana(QWidget* ventana, const QRect& vista) {
  QStringList faltas = Faltas(ventana, vista) + FaltasImagenes(ventana);
  // Every page of every tab set, as the user turns to it; the page first shown comes back.
  for (QTabWidget* pestanas : ventana->findChildren<QTabWidget*>()) {
    if (!Visible(pestanas, ventana)) continue;
    const int inicial = pestanas->currentIndex();
    for (int i = 0; i < pestanas->count(); ++i) {
      if (i == inicial || !pestanas->isTabEnabled(i)) continue;
      pestanas->setCurrentIndex(i);
      QApplication::processEvents();
      for (const QString& f : Faltas(pestanas->widget(i), vista.translated(-pestanas->widget(i)->mapTo(ventana, QPoint(0, 0)))))
        faltas << pestanas->tabText(i) + QStringLiteral(": ") + f;
    }
    pestanas->setCurrentIndex(inicial);
    QApplication::processEvents();
  }
  const QSize minimo = ventana->minimumSizeHint();
  if (ventana->width() < minimo.width() || ventana->height() < minimo.height())
    faltas << QStringLiteral("aplasta su contenido para caber");
  // The cursor starts where the user types, never in a box only the program fills.
  if (const auto* foco = qobject_cast<const QLineEdit*>(ventana->focusWidget()); foco && foco->isReadOnly())
    faltas << Nombre(foco) + QStringLiteral(" tiene el foco al abrir y es de solo lectura");
  return faltas;
}

// The window, its title bar included, as it opens: whole inside `area` (the desktop of a child
// window, the main window's free area for a dialog), and wide enough for its title.
QStringList FaltasDeMarco(const QWidget* ventana, const QRect& area) {
  QStringList faltas;
  const int barra = ventana->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, ventana);
  QRect marco = ventana->frameGeometry();
  if (ventana->isWindow() && marco == ventana->geometry()) marco.setTop(marco.top() - barra);
  if (!area.contains(marco))
    faltas << QStringLiteral("no abre entera en su área: ") + QString::number(marco.x()) + QLatin1Char(',') +
                  QString::number(marco.y()) + QLatin1Char(' ') + QString::number(marco.width()) + QLatin1Char('x') +
                  QString::number(marco.height()) + QStringLiteral(" en ") + QString::number(area.width()) +
                  QLatin1Char('x') + QString::number(area.height());
  QFont letra = QApplication::font("QMdiSubWindowTitleBar");
  letra.setBold(true);
  // The title's text with the bar's icon and its close key beside it; a desktop's bar adds its
  // minimise and maximise keys.
  const int teclas = ventana->isWindow() ? 4 : 2;
  if (QFontMetrics(letra).horizontalAdvance(ventana->windowTitle()) + teclas * barra > marco.width())
    faltas << QStringLiteral("corta su título \"") + ventana->windowTitle() + QLatin1Char('"');
  return faltas;
}

// The frame judged again once FaltasDeVentana turned the pages (`delMarco`: what FaltasDeMarco
// finds then): a window that grows as they show stays whole in its area.
QStringList TrasLasPaginas(const QStringList& delMarco) {
  QStringList faltas;
  for (const QString& f : delMarco) faltas << QStringLiteral("tras pasar sus páginas: ") + f;
  return faltas;
}

// The window shows the program's own picture, never the toolkit's logo; a child window's title
// bar draws just as it does with the picture given to it.
QStringList FaltasDeIcono(QWidget* ventana) {
  const QIcon programa = Programa::Icono();
  if (programa.isNull()) return {QStringLiteral("el programa no tiene icono")};
  if (ventana->windowIcon().cacheKey() != programa.cacheKey()) return {QStringLiteral("no muestra el icono del programa")};
  auto* marco = qobject_cast<QMdiSubWindow*>(ventana);
  if (!marco) return {};
  const QRect barra(0, 0, marco->width(), marco->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, marco));
  const QImage antes = marco->grab(barra).toImage();
  marco->setWindowIcon(programa);
  if (marco->grab(barra).toImage() != antes) return {QStringLiteral("su barra muestra otro icono")};
  return {};
}

class DisposicionPantallas : public pruebas::EntornoVorta {
 protected:
  // The window the item opened, judged where the desktop shows it, as it opens and again once
  // `entradas` were typed.
  QStringList FaltasDe(const QString& item, const std::vector<Entrada>& entradas = {}) {
    return FaltasDe(principal_->findChild<QAction*>(item), *principal_->Escritorio, entradas);
  }
  static QStringList FaltasDe(QAction* accion, QMdiArea& area, const std::vector<Entrada>& entradas = {}) {
    if (!accion || !accion->isEnabled()) return {QStringLiteral("sin item habilitado")};
    accion->trigger();
    QApplication::processEvents();
    QMdiSubWindow* marco = area.activeSubWindow();
    if (!marco || !marco->widget()) return {QStringLiteral("no abre ventana")};
    QWidget* pantalla = marco->widget();
    const QWidget* escritorio = area.viewport();
    const auto vista = [pantalla, escritorio] {
      return QRect(pantalla->mapFrom(escritorio, QPoint(0, 0)), escritorio->size()) & pantalla->rect();
    };
    // The frame is judged as the window opens, before FaltasDeVentana turns its pages.
    const QStringList delMarco = FaltasDeMarco(marco, escritorio->rect()) + FaltasDeIcono(marco);
    QStringList faltas = FaltasDeVentana(pantalla, vista()) + delMarco;
    faltas << TrasLasPaginas(FaltasDeMarco(marco, escritorio->rect()));
    if (!entradas.empty()) {
      for (const Entrada& e : entradas) {
        if (auto* boton = pantalla->findChild<QAbstractButton*>(QString::fromLatin1(e.caja)); boton && !e.valor) {
          boton->click();
          QApplication::processEvents();
          continue;
        }
        auto* caja = pantalla->findChild<QLineEdit*>(QString::fromLatin1(e.caja));
        if (!caja) {
          faltas << QStringLiteral("sin la caja ") + QString::fromLatin1(e.caja);
          continue;
        }
        caja->setText(QString::fromLatin1(e.valor));
        plataforma::SalgaConTab(caja);
        QApplication::processEvents();
      }
      for (const QString& f : FaltasDeVentana(pantalla, vista())) faltas << QStringLiteral("con datos: ") + f;
      // The window grows with what it shows: a grid whose columns fit the desktop shows them all.
      for (const auto* grilla : pantalla->findChildren<plataforma::Cuadricula*>())
        if (grilla->isVisible() && static_cast<const QWidget*>(grilla)->sizeHint().width() <= escritorio->width())
          for (int col = 0; col < grilla->CantidadColumnas(); ++col)
            if (!grilla->isColumnHidden(col) && grilla->columnWidth(col) > 0 && !pruebas::ColumnaALaVista(*grilla, col))
              faltas << QStringLiteral("con datos: ") + Nombre(grilla) + QStringLiteral(" columna ") + QString::number(col) +
                            QStringLiteral(" cortada");
    }
    if (marco->width() > escritorio->width() || marco->height() > escritorio->height())
      faltas << QStringLiteral("más grande que el escritorio");
    marco->close();
    QApplication::processEvents();
    return faltas;
  }

  // The dialog as the modal runner shows it.
  QStringList FaltasDe(QDialog& dialogo) {
    QStringList faltas = {QStringLiteral("no se mostró")};
    modales_.MuestreConGuion(dialogo, [this, &faltas](QDialog& d) {
      d.show();
      QApplication::processEvents();
      // The frame is judged as the dialog opens, before FaltasDeVentana turns its pages.
      const QStringList delMarco = FaltasDeMarco(&d, AreaLibre()) + FaltasDeIcono(&d);
      faltas = FaltasDeVentana(&d, d.rect()) + delMarco;
      faltas << TrasLasPaginas(FaltasDeMarco(&d, AreaLibre()));
      // A pick list shows every column of its rows whole.
      if (dynamic_cast<FormaAyuda*>(&d))
        for (const auto* grilla : d.findChildren<plataforma::Cuadricula*>())
          for (int col = 0; col < grilla->CantidadColumnas(); ++col)
            if (!grilla->isColumnHidden(col) && grilla->columnWidth(col) > 0 && !pruebas::ColumnaALaVista(*grilla, col))
              faltas << Nombre(grilla) + QStringLiteral(" columna ") + QString::number(col) + QStringLiteral(" cortada");
      const int titulo = d.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &d);
      if (d.height() + titulo > d.screen()->availableGeometry().height() ||
          d.width() > d.screen()->availableGeometry().width())
        faltas << QStringLiteral("más grande que la pantalla");
      d.hide();
      return static_cast<int>(QDialog::Rejected);
    });
    return faltas;
  }

  // Where a dialog opens whole: the main window on the office screen.
  QRect AreaLibre() const {
    const QRect pantalla = QGuiApplication::primaryScreen()->availableGeometry();
    return principal_ && principal_->isVisible() ? principal_->frameGeometry() & pantalla : pantalla;
  }

  QWidget* AbraDesdePantalla(const pruebas::VentanaDePantalla& v) {
    return pruebas::AbraDesdePantalla(v, *principal_, *principal_->Escritorio);
  }

  // The window's frame judged in the area it opens in: its child window in the desktop, a
  // top-level window in the main window's free area.
  QStringList FaltasDeMarcoEnSuArea(QWidget* ventana) const {
    auto* marco = qobject_cast<QMdiSubWindow*>(ventana->parentWidget());
    return marco ? FaltasDeMarco(marco, principal_->Escritorio->viewport()->rect()) + FaltasDeIcono(marco)
                 : FaltasDeMarco(ventana, AreaLibre()) + FaltasDeIcono(ventana);
  }
};

TEST_F(DisposicionPantallas, CadaPantallaYDialogoSeVeEntero) {
  // The main window opens over the screen's free area.
  Ingrese(QStringLiteral("DIRECTOR"));
  const QRect libre = QGuiApplication::primaryScreen()->availableGeometry();
  EXPECT_TRUE(libre.contains(principal_->geometry()));
  EXPECT_GE(principal_->width(), libre.width() * 9 / 10);
  EXPECT_GE(principal_->height(), libre.height() * 9 / 10);
  for (const Pantalla& p : kPantallas) {
    Ingrese(QString::fromLatin1(p.usuario));
    const QStringList faltas = FaltasDe(QString::fromLatin1(p.item), p.entradas);
    if (!p.excepcion) EXPECT_TRUE(faltas.isEmpty()) << p.item << ":\n  " << faltas.join("\n  ").toStdString();
  }
  // Every window of the menu is in the table.
  Ingrese(QStringLiteral("DIRECTOR"));
  EXPECT_TRUE(FaltasDeIcono(principal_.get()).isEmpty()) << FaltasDeIcono(principal_.get()).join(", ").toStdString();
  for (QAction* accion : principal_->findChildren<QAction*>()) {
    if (!accion->objectName().startsWith(QLatin1String("mnu"), Qt::CaseInsensitive)) continue;
    if (!AbridoresMenu::Busque(accion->objectName())) continue;
    const bool enTabla = std::any_of(std::begin(kPantallas), std::end(kPantallas), [&](const Pantalla& p) {
      return accion->objectName().compare(QLatin1String(p.item), Qt::CaseInsensitive) == 0;
    }) || std::any_of(std::begin(kAcciones), std::end(kAcciones), [&](const char* a) {
      return accion->objectName().compare(QLatin1String(a), Qt::CaseInsensitive) == 0;
    });
    EXPECT_TRUE(enTabla) << accion->objectName().toStdString() << " no está en la tabla";
  }

  std::unique_ptr<CEMODPEN> base(CEMODPEN::Abra());
  ASSERT_NE(base, nullptr);
  for (const pruebas::Dialogo& d : pruebas::DialogosDelPrograma()) {
    std::unique_ptr<QDialog> dialogo = d.cree(*base);
    const QStringList faltas = FaltasDe(*dialogo);
    if (!d.excepcion) EXPECT_TRUE(faltas.isEmpty()) << d.nombre << ":\n  " << faltas.join("\n  ").toStdString();
  }
}

// At the main window's opening size every window of the menu and those its keys open stand
// whole inside the desktop, where their forms place them.
TEST_F(DisposicionPantallas, EnLaVentanaPrincipalDeInicioCadaVentanaAbreEntera) {
  for (const Pantalla& p : kPantallas) {
    Ingrese(QString::fromLatin1(p.usuario));
    QAction* item = principal_->findChild<QAction*>(QString::fromLatin1(p.item));
    ASSERT_TRUE(item && item->isEnabled()) << p.item;
    item->trigger();
    QApplication::processEvents();
    QMdiSubWindow* marco = principal_->Escritorio->activeSubWindow();
    ASSERT_TRUE(marco && marco->widget()) << p.item;
    const QStringList faltas = FaltasDeMarcoEnSuArea(marco->widget());
    EXPECT_TRUE(faltas.isEmpty()) << p.item << ":\n  " << faltas.join("\n  ").toStdString();
    principal_->Escritorio->closeAllSubWindows();
    QApplication::processEvents();
  }
  for (const pruebas::VentanaDePantalla& v : pruebas::VentanasDePantallas()) {
    Ingrese(QString::fromLatin1(v.usuario));
    QWidget* ventana = AbraDesdePantalla(v);
    ASSERT_NE(ventana, nullptr) << v.item << " " << v.clave << " " << v.ventana;
    const QStringList faltas = FaltasDeMarcoEnSuArea(ventana);
    EXPECT_TRUE(faltas.isEmpty()) << v.ventana << ":\n  " << faltas.join("\n  ").toStdString();
    principal_->Escritorio->closeAllSubWindows();
    QApplication::processEvents();
  }
}

// Every dialog of the program is in the table, so none escapes the judgement above.
TEST(DisposicionDialogos, CadaDialogoEstaEnLaTabla) {
  const QStringList dialogos = DialogosDeLasFuentes();
  EXPECT_GT(dialogos.size(), 50);
  for (const QString& d : dialogos)
    EXPECT_TRUE(std::ranges::any_of(pruebas::DialogosDelPrograma(),
                                    [&d](const pruebas::Dialogo& e) { return d == QLatin1String(e.nombre); }))
        << d.toStdString() << " no está en la tabla";
}

TEST_F(DisposicionPantallas, LasVentanasQueAbrenLasPantallasSeVenEnteras) {
  for (const pruebas::VentanaDePantalla& v : pruebas::VentanasDePantallas()) {
    Ingrese(QString::fromLatin1(v.usuario));
    QWidget* ventana = AbraDesdePantalla(v);
    ASSERT_NE(ventana, nullptr) << v.item << " " << v.clave << " " << v.ventana;
    const QWidget* escritorio = principal_->Escritorio->viewport();
    const QRect vista = ventana->isWindow()
                            ? ventana->rect()
                            : QRect(ventana->mapFrom(escritorio, QPoint(0, 0)), escritorio->size()) & ventana->rect();
    // The frame is judged as the window opens, before FaltasDeVentana turns its pages.
    const QStringList delMarco = FaltasDeMarcoEnSuArea(ventana);
    QStringList faltas = FaltasDeVentana(ventana, vista) + delMarco;
    faltas << TrasLasPaginas(FaltasDeMarcoEnSuArea(ventana));
    EXPECT_TRUE(faltas.isEmpty()) << v.ventana << ":\n  " << faltas.join("\n  ").toStdString();
    principal_->Escritorio->closeAllSubWindows();
    QApplication::processEvents();
  }
}

// SELKA's main window and every screen its menu opens, as the trust's approver sees them.
TEST_F(DisposicionPantallas, LasPantallasDeSelkaSeVenEnteras) {
  const std::unique_ptr<MNUREPOR> ventana = IngreseASelka();
  MNUREPOR& selka = *ventana;
  EXPECT_TRUE(FaltasBarra(*selka.TBar).isEmpty()) << FaltasBarra(*selka.TBar).join(", ").toStdString();
  EXPECT_TRUE(FaltasDeIcono(&selka).isEmpty()) << FaltasDeIcono(&selka).join(", ").toStdString();
  int abiertas = 0;
  for (QAction* accion : selka.findChildren<QAction*>()) {
    if (!accion->objectName().startsWith(QLatin1String("mnu")) || !AbridoresMenu::Busque(accion->objectName())) continue;
    const bool reporto = accion->objectName() == QLatin1String("mnuREPORCTA") ||
                         accion->objectName() == QLatin1String("mnuREPCTACD");
    const QStringList faltas = FaltasDe(accion, *selka.Escritorio, reporto ? kTodosLosReportos : std::vector<Entrada>{});
    EXPECT_TRUE(faltas.isEmpty()) << accion->objectName().toStdString() << ":\n  " << faltas.join("\n  ").toStdString();
    ++abiertas;
  }
  EXPECT_EQ(abiertas, 9);
}

// Each program has a picture of its own, drawn and told apart from the other's, and makes it the
// application's, which every window shows unless it is given another.
TEST(IconoPrograma, CadaProgramaMuestraElSuyo) {
  std::map<QString, QImage> dibujos;
  for (const char* sistema : {"SELKA", "VORTA"}) {
    SCOPED_TRACE(sistema);
    Programa::FijePrograma(QString::fromLatin1(sistema), QStringLiteral("1.00"));
    const QIcon icono = QApplication::windowIcon();
    ASSERT_FALSE(icono.isNull());
    EXPECT_EQ(icono.cacheKey(), Programa::Icono().cacheKey());
    dibujos[QString::fromLatin1(sistema)] = icono.pixmap(32, 32).toImage();
    EXPECT_FALSE(dibujos[QString::fromLatin1(sistema)].isNull());
    EXPECT_NE(dibujos[QString::fromLatin1(sistema)],
              QApplication::style()->standardIcon(QStyle::SP_TitleBarMenuButton).pixmap(32, 32).toImage());
  }
  EXPECT_NE(dibujos["VORTA"], dibujos["SELKA"]);
  Programa::FijePrograma(QStringLiteral("VORTA"), QStringLiteral("3.31"));
}

}  // namespace disposicion_pantallas_test_cpp
