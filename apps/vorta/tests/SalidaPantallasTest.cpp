// Every screen of VORTA's and SELKA's menus, opened on the demo data, that has a box whose check
// refuses a value on leaving: with that value typed in the box and the cursor in it, the screen's
// exit key closes it, and so does the close button of its window, without a word. A bad value
// never keeps a user in a screen. Nor does it ever reach the server: every other key of the
// screen pressed with the cursor in the box gives the box's own message, sends nothing and
// leaves the cursor there, and so does a click back into the screen after the user went to
// another window. The dialogs the screens open close at once on their cancel keys.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QTest>
#include <vector>
#include <set>

#include "apps/vorta/PantallasVorta.h"
#include "foundation/ModUtil_Sesion.h"
#include "local/capture/CEMODPEN.h"
#include "platform/db/ConexionSelectora.h"
#include "platform/ui/BarraHerramientas.h"
#include "platform/ui/EjecutorModal.h"
#include "platform/ui/EventosFoco.h"
#include "shell/AbridoresMenu.h"
#include "shell/Programa.h"
#include "apps/vorta/tests/DialogosDelPrograma.h"
#include "apps/vorta/tests/EntornoSelka.h"
#include "trust/MNUREPOR.h"

namespace salida_pantallas_test_cpp {

// Values some check refuses: an impossible date, a code no table has, a number out of any range.
const char* const kValoresRehusados[] = {"31/02/2026", "ZZZZ", "99999999999999"};

// The users whose menus together reach every screen; each item is walked once, by the first.
const char* const kUsuariosVorta[] = {"DIRECTOR", "CORREDOR", "APROBADO", "EMIALIM", "SAFIHOR", "DEPOSITA"};

// A box of the screen and the value its check refuses.
struct CajaRehusa {
  QString caja;
  QString valor;
  bool retiene = false;  // the check keeps the cursor in the box, not only tells
  QString mensaje = {};  // the box's own message; empty when it shows none
  int sentencias = 0;    // what the check itself sends, looking the value up
};

// The statements the program's connections send, all of them.
int gEnvios = 0;

class ConexionContada : public plataforma::ConexionSelectora {
 public:
  int Envie() override {
    ++gEnvios;
    return ConexionSelectora::Envie();
  }
};

bool EsItemDePantalla(const QAction* accion) {
  return accion->isEnabled() && accion->objectName().startsWith(QLatin1String("mnu"), Qt::CaseInsensitive) &&
         AbridoresMenu::Busque(accion->objectName()) &&
         accion->objectName().compare(QLatin1String("mnuClear"), Qt::CaseInsensitive) != 0;
}

// The boxes a user types in, where the screen shows them now.
QList<QLineEdit*> CajasDeEntrada(QWidget* pantalla) {
  QList<QLineEdit*> cajas;
  for (QLineEdit* c : pantalla->findChildren<QLineEdit*>())
    if (c->isVisible() && c->isEnabled() && !c->isReadOnly() && (c->focusPolicy() & Qt::TabFocus) &&
        !c->objectName().isEmpty() && !qobject_cast<QAbstractSpinBox*>(c->parentWidget()) &&
        !qobject_cast<QComboBox*>(c->parentWidget()))
      cajas << c;
  return cajas;
}

// The screen's exit key: a key "salir" of its toolbars, else its button CmdSalir.
QWidget* TeclaSalir(QWidget* pantalla) {
  for (auto* barra : pantalla->findChildren<plataforma::BarraHerramientas*>())
    for (QAction* a : barra->actions())
      if (a->objectName().compare(QLatin1String("salir"), Qt::CaseInsensitive) == 0 && a->isVisible() &&
          a->isEnabled())
        return barra->widgetForAction(a);
  for (auto* b : pantalla->findChildren<QAbstractButton*>())
    if (b->objectName().compare(QLatin1String("cmdsalir"), Qt::CaseInsensitive) == 0 && b->isVisible())
      return b;
  return nullptr;
}

// The keys of the screen a user clicks, in a fixed order, but those whose job is to leave: the
// keys of its toolbars and its buttons, shown and enabled.
QList<QWidget*> Teclas(QWidget* pantalla) {
  QList<QWidget*> teclas;
  for (auto* barra : pantalla->findChildren<plataforma::BarraHerramientas*>())
    for (QAction* a : barra->actions())
      if (QWidget* w = barra->widgetForAction(a); w && a->isVisible() && a->isEnabled() && w->isVisible())
        teclas << w;
  for (auto* b : pantalla->findChildren<QAbstractButton*>())
    if ((qobject_cast<QPushButton*>(b) || (qobject_cast<QToolButton*>(b) && !qobject_cast<QToolBar*>(b->parentWidget()))) &&
        b->isVisible() && b->isEnabled())
      teclas << b;
  teclas.removeIf([](QWidget* t) { return plataforma::EsTeclaDeSalida(t); });
  return teclas;
}

QString NombreTecla(QWidget* tecla) {
  if (auto* b = qobject_cast<QToolButton*>(tecla); b && b->defaultAction()) return b->defaultAction()->objectName();
  if (auto* b = qobject_cast<QAbstractButton*>(tecla); b && tecla->objectName().isEmpty()) return b->text();
  return tecla->objectName();
}

// The keys of a dialog whose job is to close it without doing anything: the exit key of its
// toolbars, its buttons "Salir", "Cancelar" and "Cerrar".
QList<QWidget*> TeclasDeSalida(QWidget* dialogo) {
  QList<QWidget*> teclas;
  if (QWidget* salir = TeclaSalir(dialogo)) teclas << salir;
  for (auto* b : dialogo->findChildren<QPushButton*>()) {
    const QString leyenda = b->text().remove(QLatin1Char('&')).trimmed();
    if (b->isVisible() && b->isEnabled() && !teclas.contains(b) &&
        QStringList({QStringLiteral("Salir"), QStringLiteral("Cancelar"), QStringLiteral("Cerrar")}).contains(leyenda))
      teclas << b;
  }
  return teclas;
}

// Where the close button of the window's title bar is drawn.
QPoint BotonCerrar(QMdiSubWindow& marco) {
  QStyleOptionTitleBar barra;
  barra.initFrom(&marco);
  barra.subControls = QStyle::SC_All;
  barra.titleBarFlags = marco.windowFlags();
  barra.titleBarState = Qt::WindowActive;
  barra.state |= QStyle::State_Active;
  barra.text = marco.windowTitle();
  const int borde = marco.style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, &marco);
  const int alto = marco.style()->pixelMetric(QStyle::PM_TitleBarHeight, &barra, &marco);
  barra.rect = QRect(borde, borde, marco.width() - 2 * borde, alto);
  return marco.style()->subControlRect(QStyle::CC_TitleBar, &barra, QStyle::SC_TitleBarCloseButton, &marco).center();
}

// The maintenance screens' key that opens their boxes for a new record; the abandon question it
// brings on leaving is theirs (answered yes), not a box's check.
const char kAgregar[] = "agregar";
const char kAbandonar[] = "Perderá los cambios realizados";

class SalidaPantallas : public pruebas::EntornoSelka {
 protected:
  void SetUp() override {
    EntornoSelka::SetUp();
    ModUtil::FijeFabricaConexiones([] { return std::unique_ptr<plataforma::Conexion>(new ConexionContada); });
  }

  // The item's screen, opened in `area` as the user clicks the item, then put in `modo` by its
  // toolbar key when given; null when it does not open or has no such key.
  static QMdiSubWindow* Abra(QAction& item, QMdiArea& area, const char* modo) {
    item.trigger();
    QApplication::processEvents();
    QMdiSubWindow* marco = area.activeSubWindow();
    if (!marco || !marco->widget() || !*modo) return marco;
    for (auto* barra : marco->widget()->findChildren<plataforma::BarraHerramientas*>())
      if (QAction* tecla = barra->Boton(QString::fromLatin1(modo)); tecla && tecla->isVisible() && tecla->isEnabled()) {
        tecla->trigger();
        QApplication::processEvents();
        return marco;
      }
    area.closeAllSubWindows();
    QApplication::processEvents();
    return nullptr;
  }

  // Every box whose check refuses one of the values: it shows a box or keeps the cursor.
  std::vector<CajaRehusa> CajasQueRehusan(QWidget* pantalla) {
    std::vector<CajaRehusa> rehusan;
    for (QLineEdit* caja : CajasDeEntrada(pantalla)) {
      const QPointer<QLineEdit> viva = caja;
      const QString antes = caja->text();
      for (const char* valor : kValoresRehusados) {
        const std::size_t cajas = mensajes_.Cajas().size();
        caja->setFocus(Qt::OtherFocusReason);
        caja->setText(QString::fromLatin1(valor));
        const int envios = gEnvios;
        const bool sale = plataforma::SalgaConTab(caja);
        QApplication::processEvents();
        if (!viva || !pantalla->isVisible()) return rehusan;
        caja->setText(antes);
        if (!sale || mensajes_.Cajas().size() > cajas) {
          const QString mensaje = mensajes_.Cajas().size() > cajas ? mensajes_.Cajas()[cajas].texto : QString();
          rehusan.push_back({caja->objectName(), QString::fromLatin1(valor), !sale, mensaje, gEnvios - envios});
          break;
        }
      }
    }
    return rehusan;
  }

  // The box holds the refused value and the cursor, as the user left it after typing.
  static QLineEdit* Escriba(QWidget* pantalla, const CajaRehusa& c) {
    auto* caja = pantalla->findChild<QLineEdit*>(c.caja);
    if (!caja) return nullptr;
    caja->setFocus(Qt::MouseFocusReason);
    caja->setText(c.valor);
    QApplication::processEvents();
    return caja;
  }

  // What keeps the user in the screen when it is left one way; empty when it closed quietly.
  QStringList Retenida(QAction& item, QMdiArea& area, const char* modo, const CajaRehusa& c, bool conTeclaSalir) {
    QPointer<QMdiSubWindow> marco = Abra(item, area, modo);
    if (!marco || !marco->widget()) return {QStringLiteral("no abre")};
    QPointer<QWidget> pantalla = marco->widget();
    if (!Escriba(pantalla, c)) return {QStringLiteral("sin la caja ") + c.caja};
    const std::size_t cajas = mensajes_.Cajas().size();
    if (conTeclaSalir) {
      QWidget* tecla = TeclaSalir(pantalla);
      if (!tecla) return {QStringLiteral("sin tecla de salida")};
      QTest::mouseClick(tecla, Qt::LeftButton);
    } else {
      // The title bar takes the key the pointer comes to rest on.
      QTest::mouseMove(marco, marco->rect().center());
      QTest::mouseMove(marco, BotonCerrar(*marco));
      QTest::mouseClick(marco, Qt::LeftButton, Qt::NoModifier, BotonCerrar(*marco));
    }
    QApplication::processEvents();
    QStringList faltas;
    for (std::size_t i = cajas; i < mensajes_.Cajas().size(); ++i)
      if (!mensajes_.Cajas()[i].texto.startsWith(QString::fromUtf8(kAbandonar)))
        faltas << QStringLiteral("dice \"") + mensajes_.Cajas()[i].texto + QLatin1Char('"');
    if (marco && marco->isVisible() && pantalla && pantalla->isVisible()) faltas << QStringLiteral("sigue abierta");
    area.closeAllSubWindows();
    QApplication::processEvents();
    return faltas;
  }

  // What the refused value let through since `cajas` boxes and `envios` statements: another
  // message than the box's own, a statement sent, a form shown, the cursor elsewhere.
  QStringList Paso(QWidget* pantalla, const CajaRehusa& c, std::size_t cajas, int envios, std::size_t formas) {
    QStringList faltas;
    QStringList dichos;
    for (std::size_t i = cajas; i < mensajes_.Cajas().size(); ++i) dichos << mensajes_.Cajas()[i].texto;
    if (dichos != (c.mensaje.isEmpty() ? QStringList() : QStringList{c.mensaje}))
      faltas << QStringLiteral("dice \"") + dichos.join(QStringLiteral("\", \"")) + QLatin1Char('"');
    if (gEnvios - envios != c.sentencias)
      faltas << QString::number(gEnvios - envios) + QStringLiteral(" sentencias enviadas, no ") + QString::number(c.sentencias);
    for (std::size_t i = formas; i < modales_.Mostradas().size(); ++i)
      faltas << QStringLiteral("abre ") + modales_.Mostradas()[i];
    if (!pantalla || !pantalla->isVisible()) return faltas << QStringLiteral("se cerró");
    QWidget* foco = QApplication::focusWidget();
    if (!foco || foco->objectName() != c.caja || !pantalla->isAncestorOf(foco))
      faltas << QStringLiteral("el cursor fue a ") + (foco ? foco->objectName() : QStringLiteral("ninguna parte"));
    return faltas;
  }

  // Each key of the screen but those that leave, clicked with the refused value and the cursor in
  // the box; the screen opens again after a key that let the value through.
  QStringList TeclasQueDejanPasar(QAction& item, QMdiArea& area, const char* modo, const CajaRehusa& c) {
    QStringList faltas;
    QPointer<QWidget> pantalla;
    const auto abra = [&] {
      area.closeAllSubWindows();
      QApplication::processEvents();
      QMdiSubWindow* marco = Abra(item, area, modo);
      pantalla = marco ? marco->widget() : nullptr;
      return pantalla != nullptr;
    };
    if (!abra()) return {QStringLiteral("no abre")};
    for (int i = 0;; ++i) {
      if (!pantalla && !abra()) return faltas << QStringLiteral("no abre");
      const QList<QWidget*> teclas = Teclas(pantalla);
      if (i >= teclas.size()) break;
      QWidget* tecla = teclas[i];
      const QString nombre = NombreTecla(tecla);
      if (!Escriba(pantalla, c)) return faltas << QStringLiteral("sin la caja ") + c.caja;
      const std::size_t cajas = mensajes_.Cajas().size(), formas = modales_.Mostradas().size();
      const int envios = gEnvios;
      QTest::mouseClick(tecla, Qt::LeftButton);
      QApplication::processEvents();
      const QStringList paso = Paso(pantalla, c, cajas, envios, formas);
      if (paso.isEmpty()) continue;
      faltas << nombre + QStringLiteral(": ") + paso.join(QStringLiteral(", "));
      pantalla = nullptr;
    }
    area.closeAllSubWindows();
    QApplication::processEvents();
    return faltas;
  }

  // The user, the refused value in the box, goes to another window, then clicks into another box
  // of the screen: the box's message, nothing sent, the cursor back in the box.
  QStringList VueltaDeOtraVentana(QAction& item, QMdiArea& area, const char* modo, const CajaRehusa& c) {
    QMdiSubWindow* marco = Abra(item, area, modo);
    if (!marco || !marco->widget()) return {QStringLiteral("no abre")};
    QPointer<QWidget> pantalla = marco->widget();
    QLineEdit* caja = Escriba(pantalla, c);
    if (!caja) return {QStringLiteral("sin la caja ") + c.caja};
    QLineEdit* otraCaja = nullptr;
    for (QLineEdit* o : CajasDeEntrada(pantalla))
      if (o != caja && !otraCaja) otraCaja = o;
    QStringList faltas;
    if (otraCaja) {
      const std::size_t cajas = mensajes_.Cajas().size(), formas = modales_.Mostradas().size();
      const int envios = gEnvios;
      auto* otra = new QWidget;
      auto* suya = new QLineEdit(otra);
      (new QVBoxLayout(otra))->addWidget(suya);
      area.addSubWindow(otra)->show();
      QTest::mouseClick(suya, Qt::LeftButton);
      QApplication::processEvents();
      if (QApplication::focusWidget() != suya) faltas << QStringLiteral("no deja ir a otra ventana");
      if (mensajes_.Cajas().size() != cajas) faltas << QStringLiteral("avisa al ir a otra ventana");
      QTest::mouseClick(otraCaja, Qt::LeftButton);
      QApplication::processEvents();
      faltas << Paso(pantalla, c, cajas, envios, formas);
    }
    area.closeAllSubWindows();
    QApplication::processEvents();
    return faltas;
  }

  // Walks the screen of `item` as it opens and, for a maintenance screen, with its boxes open
  // for a new record; answers how many boxes refuse.
  std::size_t Recorra(QAction& item, QMdiArea& area) {
    std::size_t total = 0;
    for (const char* modo : {"", kAgregar}) {
      QMdiSubWindow* marco = Abra(item, area, modo);
      if (!marco || !marco->widget()) {
        if (!*modo) ADD_FAILURE() << item.objectName().toStdString() << ": no abre";
        continue;
      }
      const std::vector<CajaRehusa> rehusan = CajasQueRehusan(marco->widget());
      area.closeAllSubWindows();
      QApplication::processEvents();
      for (const CajaRehusa& c : rehusan)
        for (bool conTeclaSalir : {true, false}) {
          const QStringList faltas = Retenida(item, area, modo, c, conTeclaSalir);
          EXPECT_TRUE(faltas.isEmpty()) << item.objectName().toStdString() << " " << modo << ", " << c.caja.toStdString()
                                        << " = \"" << c.valor.toStdString() << "\", "
                                        << (conTeclaSalir ? "tecla de salida" : "botón cerrar") << ": "
                                        << faltas.join(", ").toStdString();
        }
      // A check that only tells lets the user go on with the value: no key is held by it.
      for (const CajaRehusa& c : rehusan) {
        if (!c.retiene) continue;
        ++retenidas_;
        const std::string donde = item.objectName().toStdString() + " " + modo + ", " + c.caja.toStdString() + " = \"" +
                                  c.valor.toStdString() + "\"";
        const QStringList teclas = TeclasQueDejanPasar(item, area, modo, c);
        EXPECT_TRUE(teclas.isEmpty()) << donde << ", teclas:\n  " << teclas.join("\n  ").toStdString();
        const QStringList vuelta = VueltaDeOtraVentana(item, area, modo, c);
        EXPECT_TRUE(vuelta.isEmpty()) << donde << ", vuelta de otra ventana: " << vuelta.join(", ").toStdString();
      }
      total += rehusan.size();
    }
    return total;
  }

  // The boxes whose check kept the cursor, walked with every key and back from another window.
  int retenidas_ = 0;
};

TEST_F(SalidaPantallas, ConUnValorRehusadoCadaPantallaDeVortaSeCierra) {
  PantallasVorta::Registre();
  Programa::FijePrograma(QStringLiteral("VORTA"), QStringLiteral("3.31"));
  std::set<QString> recorridas;
  int conCheque = 0;
  for (const char* usuario : kUsuariosVorta) {
    IngreseAlMenu(QString::fromLatin1(usuario).toLower());
    principal_->show();
    principal_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(principal_.get()));
    for (QAction* item : principal_->findChildren<QAction*>()) {
      if (!EsItemDePantalla(item) || !recorridas.insert(item->objectName()).second) continue;
      if (Recorra(*item, *principal_->Escritorio) > 0) ++conCheque;
    }
  }
  EXPECT_GT(recorridas.size(), 60u);
  EXPECT_GT(conCheque, 20);
  EXPECT_GT(retenidas_, 40);
}

// The end of the program seen where it comes: `observe` runs then, and the end is thrown as the
// fixture's own; the fixture's service is back once this one goes.
class FinObservado : public plataforma::ServicioFin {
 public:
  FinObservado(plataforma::ServicioFin& delEntorno, std::function<void()> observe)
      : delEntorno_(delEntorno), observe_(std::move(observe)) {
    plataforma::InstaleServicioFin(this);
  }
  ~FinObservado() override { plataforma::InstaleServicioFin(&delEntorno_); }
  [[noreturn]] void Termine(int codigo) override {
    observe_();
    throw pruebas::ProgramaTerminado(codigo);
  }

 private:
  plataforma::ServicioFin& delEntorno_;
  std::function<void()> observe_;
};

// Closing the main window ends the program at once, whatever a screen's box holds: when the end
// comes, the screen is still open with the refused value and the cursor in its box, and nothing
// was said or sent.
TEST_F(SalidaPantallas, ConUnValorRehusadoElProgramaTermina) {
  PantallasVorta::Registre();
  IngreseAlMenu(QStringLiteral("director"));
  principal_->show();
  principal_->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(principal_.get()));
  const QPointer<QMdiSubWindow> marco =
      Abra(*principal_->findChild<QAction*>(QStringLiteral("mnuCIINPRVE")), *principal_->Escritorio, "");
  const QString fecha = QStringLiteral("31/02/2026");
  const QPointer<QLineEdit> caja = marco ? Escriba(marco->widget(), {QStringLiteral("txHasta"), fecha}) : nullptr;
  ASSERT_TRUE(caja);
  ASSERT_EQ(QApplication::focusWidget(), caja);
  const std::size_t cajas = mensajes_.Cajas().size();
  const std::int32_t sentencias = ModUtil::CuenteEjecuciones();
  int fines = 0;
  FinObservado fin(fin_, [&] {
    ++fines;
    EXPECT_TRUE(marco && marco->isVisible());
    EXPECT_TRUE(caja && QApplication::focusWidget() == caja && caja->text() == fecha);
    EXPECT_EQ(mensajes_.Cajas().size(), cajas);
    EXPECT_EQ(ModUtil::CuenteEjecuciones(), sentencias);
  });
  EXPECT_THROW(principal_->close(), pruebas::ProgramaTerminado);
  EXPECT_EQ(fines, 1);
  EXPECT_EQ(mensajes_.Cajas().size(), cajas);
}

TEST_F(SalidaPantallas, ConUnValorRehusadoCadaPantallaDeSelkaSeCierra) {
  const std::unique_ptr<MNUREPOR> ventana = IngreseASelka();
  MNUREPOR& selka = *ventana;
  selka.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&selka));
  int deSelka = 0;
  for (QAction* item : selka.findChildren<QAction*>())
    if (EsItemDePantalla(item) && Recorra(*item, *selka.Escritorio) > 0) ++deSelka;
  EXPECT_GT(deSelka, 0);
  Programa::FijePrograma(QStringLiteral("VORTA"), QStringLiteral("3.31"));
}

// Every dialog the screens open, shown as the modal runner shows it: with a value its box refuses
// typed in the box and the cursor in it, each of its cancel keys closes it at once, without a word.
TEST_F(SalidaPantallas, ConUnValorRehusadoCadaDialogoSeCancela) {
  PantallasVorta::Registre();
  IngreseAlMenu(QStringLiteral("director"));
  std::unique_ptr<CEMODPEN> base(CEMODPEN::Abra());
  ASSERT_NE(base, nullptr);
  int conCheque = 0, cancelados = 0;
  for (const pruebas::Dialogo& d : pruebas::DialogosDelPrograma()) {
    std::unique_ptr<QDialog> dialogo = d.cree(*base);
    modales_.MuestreConGuion(*dialogo, [&](QDialog& forma) {
      const auto muestre = [&forma] {
        forma.show();
        forma.activateWindow();
        return QTest::qWaitForWindowActive(&forma);
      };
      if (!muestre()) return ADD_FAILURE() << d.nombre << ": no se muestra", int(QDialog::Rejected);
      const std::vector<CajaRehusa> rehusan = CajasQueRehusan(&forma);
      if (!rehusan.empty()) ++conCheque;
      for (const CajaRehusa& c : rehusan)
        for (int i = 0; forma.isVisible() || muestre(); ++i) {
          const QList<QWidget*> teclas = TeclasDeSalida(&forma);
          if (i >= teclas.size()) break;
          const QString nombre = NombreTecla(teclas[i]);
          if (!Escriba(&forma, c)) break;
          const std::size_t cajas = mensajes_.Cajas().size();
          QTest::mouseClick(teclas[i], Qt::LeftButton);
          QApplication::processEvents();
          QStringList dichos;
          for (std::size_t k = cajas; k < mensajes_.Cajas().size(); ++k) dichos << mensajes_.Cajas()[k].texto;
          EXPECT_TRUE(dichos.isEmpty() && !forma.isVisible())
              << d.nombre << ", " << c.caja.toStdString() << " = \"" << c.valor.toStdString() << "\", "
              << nombre.toStdString() << ": " << (forma.isVisible() ? "sigue abierto" : "se cierra")
              << (dichos.isEmpty() ? "" : ", dice \"" + dichos.join("\", \"").toStdString() + "\"");
          ++cancelados;
        }
      forma.hide();
      return int(QDialog::Rejected);
    });
  }
  EXPECT_GT(conCheque, 0);
  EXPECT_GT(cancelados, 0);
}

}  // namespace salida_pantallas_test_cpp
