// Every box a user types in on every screen and dialog of both programs takes no more characters
// than the column its text is stored in, since the server refuses a text too long for its column
// rather than cut it. Each screen is opened on the demo data as the layout test opens it, and its
// boxes are measured against the columns the tables CajasCustodia and CajasLocales give them; each
// stored multi-line box is also driven every way a text goes in, past its column; every box stored in
// an amount column or declared an amount box by its screen, and every amount column of an editable
// grid, refuses a decimal more than it keeps as it is typed, so that what the user sees is what is
// stored. A screen that
// stores what is typed lists every box the user can type in, and every screen and dialog of the
// programs is in one of the tables.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QTest>
#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <set>
#include <typeinfo>

#include "apps/vorta/tests/CajasColumnas.h"
#include "apps/vorta/tests/DialogosDelPrograma.h"
#include "apps/vorta/tests/EntornoSelka.h"
#include "apps/vorta/tests/VentanasDePantallas.h"
#include "local/capture/CEMODPEN.h"
#include "platform/ui/CajaMascara.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Cuadricula.h"
#include "platform/ui/EjecutorModal.h"
#include "testing/ColumnasDeclaradas.h"
#include "testing/EntradasDeTexto.h"
#include "testing/ServiciosGuionados.h"
#include "trust/MNUREPOR.h"

namespace cajas_columnas_test_cpp {

// Items that run something instead of opening a window.
const char* const kAcciones[] = {"mnuClear"};

std::vector<const CajasDePantalla*> TodasLasPantallas() {
  std::vector<const CajasDePantalla*> todas;
  for (const auto* tabla : {&CajasCustodia(), &CajasLocales()})
    for (const CajasDePantalla& p : *tabla) todas.push_back(&p);
  return todas;
}

const pruebas::Dialogo* DialogoLlamado(const char* nombre) {
  for (const pruebas::Dialogo& d : pruebas::DialogosDelPrograma())
    if (qstrcmp(d.nombre, nombre) == 0) return &d;
  return nullptr;
}

// The window of a screen's key the table's entry stands for, as its user opens it.
const pruebas::VentanaDePantalla* VentanaLlamada(const CajasDePantalla& p) {
  for (const pruebas::VentanaDePantalla& v : pruebas::VentanasDePantallas())
    if (qstrcmp(v.ventana, p.item) == 0 && qstrcmp(v.usuario, p.usuario) == 0) return &v;
  return nullptr;
}

bool EnTabla(const QString& item, const char* programa) {
  const auto todas = TodasLasPantallas();
  return std::any_of(todas.begin(), todas.end(), [&](const CajasDePantalla* p) {
    return qstrcmp(p->programa, programa) == 0 && item.compare(QLatin1String(p->item), Qt::CaseInsensitive) == 0;
  });
}

QString Nombre(const QWidget* w) {
  return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) + QStringLiteral(" sin nombre")
                                   : w->objectName();
}

// A box the user types a text into, not the part of another control (a spin box's or a combo
// box's own line, a grid's editor) nor one the screen hides itself to keep a value.
bool EsCajaDeEntrada(const QWidget* w, const QWidget* ventana) {
  if (w->isHidden()) return false;
  if (const auto* caja = qobject_cast<const QLineEdit*>(w)) {
    if (caja->isReadOnly()) return false;
  } else if (const auto* texto = qobject_cast<const QPlainTextEdit*>(w)) {
    if (texto->isReadOnly()) return false;
  } else if (const auto* rico = qobject_cast<const QTextEdit*>(w)) {
    if (rico->isReadOnly()) return false;
  } else if (const auto* combo = qobject_cast<const QComboBox*>(w)) {
    if (!combo->isEditable() || combo->lineEdit()->isReadOnly()) return false;
  } else {
    return false;
  }
  for (const QWidget* p = w->parentWidget(); p && p != ventana; p = p->parentWidget())
    if (qobject_cast<const QComboBox*>(p) || qobject_cast<const QAbstractSpinBox*>(p) ||
        qobject_cast<const QAbstractItemView*>(p))
      return false;
  return true;
}

// `largo` characters of `muestra` over and over.
QString Relleno(const QString& muestra, int largo) {
  QString texto;
  while (texto.size() < largo) texto += muestra;
  return texto.left(std::max(largo, 0));
}

// A stored multi-line box driven each way a user puts a text in (typed, pasted into it empty or over
// its whole text selected, dropped, a paste undone or redone), a text longer than its column over
// one that nearly fills the box: it keeps what fits, never more than the column, with a beep for
// what it leaves out. The box is unlocked for it and given back its text and lock after.
QStringList FaltasDeEntradas(QPlainTextEdit& caja, int columna, const pruebas::MensajesGuionados& mensajes) {
  QStringList faltas;
  const int largo = std::min(plataforma::LargoMaximo(&caja), columna);
  const QString previo = Relleno(QStringLiteral("nota guardada "), largo - 5);
  const QString texto = Relleno(QStringLiteral("comentario pegado "), columna + 45);
  const QString antes = caja.toPlainText();
  const bool soloLectura = caja.isReadOnly(), habilitada = caja.isEnabled();
  caja.setReadOnly(false);
  caja.setEnabled(true);
  for (const pruebas::ViaDeEntrada via : pruebas::kViasDeEntrada) {
    const QString como = Nombre(&caja) + QStringLiteral(", ") + QString::fromUtf8(pruebas::NombreVia(via));
    const int pitidos = mensajes.Beeps();
    const QString queda = pruebas::Ingrese(caja, via, previo, texto);
    if (queda.size() > columna)
      faltas << QStringLiteral("%1: guarda %2 caracteres en una columna de %3").arg(como).arg(queda.size()).arg(columna);
    else if (queda != pruebas::LoQueCabe(via, previo, texto, largo))
      faltas << como + QStringLiteral(": no guarda lo que cabe");
    if (pruebas::Sobrantes(via, previo, texto, largo) > 0 && mensajes.Beeps() == pitidos)
      faltas << como + QStringLiteral(": deja afuera sin pitido");
  }
  caja.setPlainText(antes);
  caja.setEnabled(habilitada);
  caja.setReadOnly(soloLectura);
  return faltas;
}

// Amounts with a third decimal, typed key by key where an amount goes.
const char* const kTercerDecimal[] = {"0.005", "10000.005"};

// What is kept of `tecleado` typed key by key into the emptied box.
QString Tecleado(QLineEdit& caja, const char* tecleado) {
  auto* mascara = qobject_cast<plataforma::CajaMascara*>(&caja);
  if (mascara) mascara->FijeTexto(QString());
  else caja.clear();
  QTest::keyClicks(&caja, QString::fromLatin1(tecleado));
  return mascara ? mascara->Texto() : caja.text();
}

// The refusal a kept text of more decimals than `decimales` deserves; empty when it has no more.
QString SobranDecimales(const QString& texto, int decimales) {
  plataforma::FormatoVisual formato;
  formato.decimales = decimales;
  return formato.SobranDecimales(texto);
}

// The decimals of a box the screen declares an amount box (made one, or masked with an amount format);
// -1 for any other box.
int DecimalesDeCajaDeMonto(const QLineEdit& caja) {
  if (const auto* mascara = qobject_cast<const plataforma::CajaMascara*>(&caja); mascara && mascara->Formato().numerico)
    return mascara->Formato().decimales;
  return caja.property("cajaMonto").toBool() ? 2 : -1;
}

// A box of amounts of `decimales` keeps no decimal more typed into it, and beeps at the key it
// refuses. The box is unlocked for it and given back its text and lock after.
QStringList FaltasDeMonto(QLineEdit& caja, const pruebas::MensajesGuionados& mensajes, int decimales = 2) {
  QStringList faltas;
  auto* mascara = qobject_cast<plataforma::CajaMascara*>(&caja);
  const QString antes = mascara ? mascara->Texto() : caja.text();
  const bool soloLectura = caja.isReadOnly(), habilitada = caja.isEnabled();
  caja.setReadOnly(false);
  caja.setEnabled(true);
  for (const char* tecleado : kTercerDecimal) {
    const int pitidos = mensajes.Beeps();
    if (const QString queda = Tecleado(caja, tecleado); !SobranDecimales(queda, decimales).isEmpty())
      faltas << Nombre(&caja) + QStringLiteral(" toma \"") + queda +
                    QStringLiteral("\" con más decimales de los que guarda");
    else if (decimales < 3 && mensajes.Beeps() == pitidos)
      faltas << Nombre(&caja) + QStringLiteral(" deja afuera un decimal sin pitido");
  }
  if (mascara) mascara->FijeTexto(antes);
  else caja.setText(antes);
  caja.setEnabled(habilitada);
  caja.setReadOnly(soloLectura);
  return faltas;
}

// Every amount column of an editable grid (a number format with decimals) keeps no decimal more
// than its format shows typed into its cell's editor; an empty grid is given a row for it, taken
// away after. Counts the columns tried in `columnas`.
QStringList FaltasDeColumnasDeMonto(plataforma::Cuadricula& grilla, int& columnas) {
  QStringList faltas;
  plataforma::ModeloCuadricula& modelo = grilla.Modelo();
  const bool sinFilas = modelo.rowCount() == 0;
  if (sinFilas) modelo.AgregueFila(plataforma::ModeloCuadricula::Fila(modelo.columnCount()));
  for (int col = 0; col < modelo.columnCount(); ++col) {
    const plataforma::FormatoVisual formato = grilla.FormatoColumna(col);
    const QModelIndex celda = modelo.index(0, col);
    if (!formato.numerico || formato.decimales < 0 || !(modelo.flags(celda) & Qt::ItemIsEditable) ||
        !modelo.ListaColumna(col).isEmpty())
      continue;
    const std::unique_ptr<QWidget> editor(grilla.itemDelegate()->createEditor(grilla.viewport(), QStyleOptionViewItem(), celda));
    auto* linea = qobject_cast<QLineEdit*>(editor.get());
    if (!linea) continue;
    ++columnas;
    for (const char* tecleado : kTercerDecimal)
      if (const QString queda = Tecleado(*linea, tecleado); !SobranDecimales(queda, formato.decimales).isEmpty())
        faltas << QStringLiteral("%1 columna \"%2\" toma \"%3\"")
                      .arg(Nombre(&grilla), modelo.headerData(col, Qt::Horizontal, Qt::DisplayRole).toString(), queda);
  }
  if (sinFilas) modelo.ElimineFila(0);
  return faltas;
}

// Each listed box against its column in the data folder `datos`, and the boxes a storing screen
// leaves out of its list. Each stored multi-line box is driven as FaltasDeEntradas says, counted
// in `comentarios`.
QStringList FaltasDeCajas(const QWidget& ventana, const CajasDePantalla& p, const QString& datos,
                          const pruebas::MensajesGuionados& mensajes, int& comentarios, int& probadas) {
  QStringList faltas;
  std::set<const QWidget*> listadas, montos;
  for (const CajaColumna& c : p.cajas) {
    auto* caja = ventana.findChild<QWidget*>(QString::fromLatin1(c.caja));
    if (!caja) {
      faltas << QStringLiteral("no tiene la caja ") + QString::fromLatin1(c.caja);
      continue;
    }
    listadas.insert(caja);
    if (!c.columna) continue;
    const pruebas::TipoDeclarado tipo = pruebas::TipoDeclaradoDe(datos.toStdString(), c.columna);
    if (tipo.tipo.empty())
      faltas << QString::fromLatin1(c.caja) + QStringLiteral(": la columna ") + QString::fromLatin1(c.columna) +
                    QStringLiteral(" no existe");
    else if (tipo.EsTexto() && plataforma::LargoMaximo(caja) > tipo.largo)
      faltas << QStringLiteral("%1 toma %2, %3 guarda %4(%5)")
                    .arg(QString::fromLatin1(c.caja))
                    .arg(plataforma::LargoMaximo(caja))
                    .arg(QString::fromLatin1(c.columna), QString::fromStdString(tipo.tipo))
                    .arg(tipo.largo);
    else if (auto* texto = qobject_cast<QPlainTextEdit*>(caja); texto && tipo.EsTexto()) {
      faltas << FaltasDeEntradas(*texto, tipo.largo, mensajes);
      ++comentarios;
    } else if (auto* linea = qobject_cast<QLineEdit*>(caja); linea && tipo.EsMonto()) {
      faltas << FaltasDeMonto(*linea, mensajes);
      montos.insert(linea);
    }
  }
  // every box the screen declares an amount box, stored or not
  for (QLineEdit* caja : ventana.findChildren<QLineEdit*>())
    if (const int decimales = DecimalesDeCajaDeMonto(*caja);
        decimales >= 0 && !montos.count(caja) && EsCajaDeEntrada(caja, &ventana)) {
      faltas << FaltasDeMonto(*caja, mensajes, decimales);
      montos.insert(caja);
    }
  probadas += static_cast<int>(montos.size());
  for (plataforma::Cuadricula* grilla : ventana.findChildren<plataforma::Cuadricula*>())
    faltas << FaltasDeColumnasDeMonto(*grilla, probadas);
  if (p.guarda)
    for (const QWidget* w : ventana.findChildren<QWidget*>())
      if (EsCajaDeEntrada(w, &ventana) && !listadas.count(w))
        faltas << QStringLiteral("la caja ") + Nombre(w) + QStringLiteral(" no está en la tabla");
  return faltas;
}

class CajasColumnas : public pruebas::EntornoVorta {
 protected:
  // `juzgue` on the window the item opens in `area`, closed after; false when none opens.
  static bool EnVentana(QAction* accion, QMdiArea& area, const std::function<void(QWidget&)>& juzgue) {
    if (!accion || !accion->isEnabled()) return false;
    accion->trigger();
    QApplication::processEvents();
    QMdiSubWindow* marco = area.activeSubWindow();
    if (!marco || !marco->widget()) return false;
    juzgue(*marco->widget());
    area.closeAllSubWindows();
    QApplication::processEvents();
    return true;
  }

  // `juzgue` on the dialog as the modal runner shows it.
  void EnDialogo(QDialog& dialogo, const std::function<void(QWidget&)>& juzgue) {
    modales_.MuestreConGuion(dialogo, [&juzgue](QDialog& d) {
      d.show();
      QApplication::processEvents();
      juzgue(d);
      d.hide();
      return static_cast<int>(QDialog::Rejected);
    });
  }

  QStringList FaltasDePantalla(QAction* accion, QMdiArea& area, const CajasDePantalla& p) {
    QStringList faltas;
    if (!EnVentana(accion, area, [&](QWidget& v) { faltas = FaltasDeCajas(v, p, datos_->path(), mensajes_, comentarios_, montos_); }))
      faltas << QStringLiteral("no abre ventana");
    return faltas;
  }

  // The window a screen's key opens, closed after with the screen.
  QStringList FaltasDeVentanaDePantalla(const pruebas::VentanaDePantalla& v, const CajasDePantalla& p) {
    QStringList faltas = {QStringLiteral("no abre ventana")};
    if (QWidget* ventana = pruebas::AbraDesdePantalla(v, *principal_, *principal_->Escritorio)) {
      faltas = FaltasDeCajas(*ventana, p, datos_->path(), mensajes_, comentarios_, montos_);
      ventana->close();
    }
    principal_->Escritorio->closeAllSubWindows();
    QApplication::processEvents();
    return faltas;
  }

  // VORTA's main window and its connection closed first, as a second login does.
  std::unique_ptr<MNUREPOR> SalgaAIngresarASelka() {
    principal_.reset();
    if (!ModUtil::ConexionCompartida().EstaMuerta()) ModUtil::ConexionCompartida().Cierre();
    return IngreseASelka();
  }

  int comentarios_ = 0;  // the stored multi-line boxes driven each way a text goes in
  int montos_ = 0;       // the amount boxes and grid columns a third decimal was typed into
};

TEST_F(CajasColumnas, CadaCajaTomaALoSumoLoQueGuardaSuColumna) {
  const auto todas = TodasLasPantallas();
  for (const CajasDePantalla* p : todas) {
    if (qstrcmp(p->programa, "VORTA") != 0 || DialogoLlamado(p->item)) continue;
    Ingrese(QString::fromLatin1(p->usuario));
    const pruebas::VentanaDePantalla* v = VentanaLlamada(*p);
    const QStringList faltas =
        v ? FaltasDeVentanaDePantalla(*v, *p)
          : FaltasDePantalla(principal_->findChild<QAction*>(QString::fromLatin1(p->item)), *principal_->Escritorio, *p);
    EXPECT_TRUE(faltas.isEmpty()) << p->item << " (" << p->usuario << "):\n  " << faltas.join("\n  ").toStdString();
  }
  Ingrese(QStringLiteral("DIRECTOR"));
  std::unique_ptr<CEMODPEN> base(CEMODPEN::Abra());
  ASSERT_NE(base, nullptr);
  for (const CajasDePantalla* p : todas) {
    const pruebas::Dialogo* d = DialogoLlamado(p->item);
    if (!d) continue;
    std::unique_ptr<QDialog> dialogo = d->cree(*base);
    QStringList faltas = {QStringLiteral("no se mostró")};
    EnDialogo(*dialogo, [&](QWidget& v) { faltas = FaltasDeCajas(v, *p, datos_->path(), mensajes_, comentarios_, montos_); });
    EXPECT_TRUE(faltas.isEmpty()) << p->item << ":\n  " << faltas.join("\n  ").toStdString();
  }
  const std::unique_ptr<MNUREPOR> selka = SalgaAIngresarASelka();
  for (const CajasDePantalla* p : todas) {
    if (qstrcmp(p->programa, "SELKA") != 0) continue;
    const QStringList faltas =
        FaltasDePantalla(selka->findChild<QAction*>(QString::fromLatin1(p->item)), *selka->Escritorio, *p);
    EXPECT_TRUE(faltas.isEmpty()) << p->item << " (SELKA):\n  " << faltas.join("\n  ").toStdString();
  }
  EXPECT_GT(comentarios_, 0) << "ninguna caja de varias líneas guardada se probó";
  EXPECT_GT(montos_, 0) << "ninguna caja ni columna de montos se probó";
}

// A new screen or dialog cannot be forgotten: each one the menus open, each of the program's
// dialogs and each window a screen's key opens is in a table.
TEST_F(CajasColumnas, CadaPantallaYDialogoEstaEnUnaTabla) {
  // The class of the window an item opens, for one missing from the tables.
  const auto clase = [](QAction* accion, QMdiArea& area) {
    QString nombre;
    EnVentana(accion, area, [&nombre](QWidget& v) {
      // the dynamic type: a screen need not declare itself to Qt's meta-objects
      char* claro = abi::__cxa_demangle(typeid(v).name(), nullptr, nullptr, nullptr);
      nombre = QString::fromLatin1(claro ? claro : typeid(v).name()).section(QStringLiteral("::"), -1);
      std::free(claro);
    });
    return nombre;
  };
  const auto revise = [&](QWidget& ventana, QMdiArea& area, const char* programa) {
    for (QAction* accion : ventana.findChildren<QAction*>()) {
      const QString item = accion->objectName();
      if (!item.startsWith(QLatin1String("mnu"), Qt::CaseInsensitive) || !AbridoresMenu::Busque(item)) continue;
      if (std::any_of(std::begin(kAcciones), std::end(kAcciones), [&](const char* a) { return item == QLatin1String(a); }))
        continue;
      if (EnTabla(item, programa)) continue;
      const QString abierta = clase(accion, area);
      ADD_FAILURE() << item.toStdString() << " (" << programa << ", " << abierta.toStdString()
                    << ") no está en las tablas de cajas";
    }
  };
  Ingrese(QStringLiteral("DIRECTOR"));
  revise(*principal_, *principal_->Escritorio, "VORTA");
  for (const pruebas::Dialogo& d : pruebas::DialogosDelPrograma())
    if (!EnTabla(QString::fromLatin1(d.nombre), "VORTA"))
      ADD_FAILURE() << d.nombre << " no está en las tablas de cajas";
  for (const pruebas::VentanaDePantalla& v : pruebas::VentanasDePantallas())
    if (!EnTabla(QString::fromLatin1(v.ventana), "VORTA"))
      ADD_FAILURE() << v.ventana << " (" << v.item << " " << v.clave << ") no está en las tablas de cajas";
  const std::unique_ptr<MNUREPOR> selka = SalgaAIngresarASelka();
  revise(*selka, *selka->Escritorio, "SELKA");
}

}  // namespace cajas_columnas_test_cpp
