// A refused value typed into a cell of an editable grid, and its message closed by Enter, Escape,
// Tab or a click on the real box in its own event loop, never ends the program: the grid holds the
// cell its screen chose (the one it holds when the box answers at once, with no loop of its own),
// no editor is handed to a view that no longer owns it, and no record changes. Every editable grid
// of every screen, window and dialog of the walk tables of both programs is walked on the demo data,
// its tab brought to the front and, where its lines come from elsewhere on the window, the window
// brought to lines as the user does (a record searched or chosen, the record a caller hands): each
// typed column of its first row, and of a line the user adds where the grid offers one, is given
// the first of a few values its screen refuses; an empty grid is given a line as the user adds one
// (Insert, then Enter). A grid no demo login can fill or edit is listed with why.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCryptographicHash>
#include <QDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTabWidget>
#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <set>

#include "apps/vorta/tests/CajasColumnas.h"
#include "apps/vorta/tests/DialogosDelPrograma.h"
#include "apps/vorta/tests/EntornoSelka.h"
#include "apps/vorta/tests/PreparacionesCuadriculas.h"
#include "apps/vorta/tests/VentanasDePantallas.h"
#include "local/capture/CEMODPEN.h"
#include "platform/ui/Cuadricula.h"
#include "testing/ServiciosGuionados.h"
#include "testing/TecleoCuadricula.h"
#include "trust/MNUREPOR.h"

namespace cuadriculas_robustez_test_cpp {

using Cierre = pruebas::MensajesGuionados::Cierre;
constexpr Cierre kCierres[] = {Cierre::Enter, Cierre::Escape, Cierre::Tab, Cierre::Clic};

// Values a screen refuses in a typed cell, tried in turn until one brings a message: a code that
// names nothing (of digits or letters), an amount beyond any, nothing.
const char* const kRehusados[] = {"999", "ZZZ", "99999999999999", "0"};

// Grids left out of the walk, each with why: one no demo login can edit or fill, for `usuario`
// (every login when null).
struct GrillaFuera {
  const char* ventana;
  const char* grilla;
  const char* motivo;
  const char* usuario = nullptr;
};
const GrillaFuera kFuera[] = {
    {"mnuREPCTACD", "tablaContratos", "la consulta nunca carga contratos: solo los renueva la pantalla de registro"},
    {"mnuREPORCTA", "tablaContratos", "la entidad aprobadora no tiene contratos propios que renovar", "APROBADO"},
    {"mnuCIMACUEN", "Exentos", "el corredor no puede marcar exenta una cuenta: la marca está deshabilitada", "CORREDOR"},
};

const GrillaFuera* Fuera(const QString& ventana, const QString& grilla, const QString& usuario) {
  for (const GrillaFuera& g : kFuera)
    if (ventana == QLatin1String(g.ventana) && grilla == QLatin1String(g.grilla) &&
        (!g.usuario || usuario == QLatin1String(g.usuario)))
      return &g;
  return nullptr;
}

// Tables a screen's opening writes whatever is typed (the session's own traces).
const char* const kTablasDeSesion[] = {"SEUSUARI", "sysprocesses"};

// Every row of every table of every database of the data folder, one digest a table.
std::map<std::string, QByteArray> Huellas(const std::string& carpeta) {
  std::map<std::string, QByteArray> huellas;
  for (const auto& e : std::filesystem::directory_iterator(carpeta)) {
    if (e.path().extension() != ".db") continue;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(e.path().string().c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
      sqlite3_close(db);
      continue;
    }
    std::vector<std::string> tablas;
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite%'", -1, &st,
                       nullptr);
    while (sqlite3_step(st) == SQLITE_ROW) tablas.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
    sqlite3_finalize(st);
    for (const std::string& tabla : tablas) {
      QCryptographicHash suma(QCryptographicHash::Sha1);
      if (sqlite3_prepare_v2(db, ("SELECT * FROM \"" + tabla + "\"").c_str(), -1, &st, nullptr) == SQLITE_OK)
        while (sqlite3_step(st) == SQLITE_ROW)
          for (int i = 0; i < sqlite3_column_count(st); ++i) {
            const auto* t = sqlite3_column_text(st, i);
            suma.addData(QByteArray(t ? reinterpret_cast<const char*>(t) : "\x01", t ? sqlite3_column_bytes(st, i) : 1));
            suma.addData(QByteArray(1, '\0'));
          }
      sqlite3_finalize(st);
      huellas[e.path().stem().string() + ".." + tabla] = suma.result();
    }
    sqlite3_close(db);
  }
  return huellas;
}

// The tables whose rows differ, session traces aside.
QStringList Cambiadas(const std::map<std::string, QByteArray>& antes, const std::map<std::string, QByteArray>& despues) {
  QStringList cambiadas;
  for (const auto& [tabla, huella] : despues) {
    const auto previa = antes.find(tabla);
    if (previa != antes.end() && previa->second == huella) continue;
    const QString nombre = QString::fromStdString(tabla);
    if (std::none_of(std::begin(kTablasDeSesion), std::end(kTablasDeSesion),
                     [&](const char* s) { return nombre.section(QStringLiteral(".."), -1).compare(QLatin1String(s), Qt::CaseInsensitive) == 0; }))
      cambiadas << nombre;
  }
  return cambiadas;
}

// Where a typed value left the grid.
struct Resultado {
  int cajas = 0;
  int fila = -1, columna = -1;
  QString texto;
  bool avisoAjeno = false;  // Qt handed an editor to a view that no longer owns it
};

class CuadriculasRobustez : public pruebas::EntornoVorta {
 protected:
  // Each editable grid of `ventana` walked; what fails in `faltas`, prefixed by `donde`.
  void RecorraVentana(QWidget& ventana, const QString& nombre, const QString& usuario, const QString& donde) {
    for (plataforma::Cuadricula* grilla : ventana.findChildren<plataforma::Cuadricula*>()) {
      if (grilla->editTriggers() == QAbstractItemView::NoEditTriggers) continue;
      const QString cual = donde + QStringLiteral(" ") + grilla->objectName();
      ++grillas_;
      if (const GrillaFuera* fuera = Fuera(nombre, grilla->objectName(), usuario)) {
        vistasFuera_.insert(fuera);
        continue;
      }
      pruebas::PrepareCuadricula(ventana, nombre, grilla->objectName());
      MuestrePestana(ventana, *grilla);
      if (!grilla->isVisible()) {
        faltas_ << cual + QStringLiteral(": oculta y fuera de la lista de excepciones");
        continue;
      }
      pruebas::ActiveVentana(*grilla);
      if (grilla->CantidadFilas() == 0) DeUnaLinea(*grilla);
      if (grilla->CantidadFilas() == 0) {
        faltas_ << cual + QStringLiteral(": vacía, sin línea del usuario y fuera de la lista de excepciones");
        continue;
      }
      RecorraFila(*grilla, 0, cual);
      // and a line the user adds below the rows, where the grid offers one
      const int filas = grilla->CantidadFilas();
      grilla->setFocus();
      pruebas::Pulse(Qt::Key_Insert);
      if (grilla->CantidadFilas() > filas) RecorraFila(*grilla, grilla->CantidadFilas() - 1, cual);
    }
  }

  // The tab holding the grid brought to the front, as the user clicks it.
  static void MuestrePestana(QWidget& ventana, QWidget& grilla) {
    for (QTabWidget* pestanas : ventana.findChildren<QTabWidget*>())
      for (int i = 0; i < pestanas->count(); ++i)
        if (pestanas->widget(i)->isAncestorOf(&grilla)) pestanas->setCurrentIndex(i);
    QApplication::processEvents();
  }

  // A line as the user adds one to an empty grid.
  static void DeUnaLinea(plataforma::Cuadricula& grilla) {
    grilla.setFocus();
    QApplication::processEvents();
    for (Qt::Key tecla : {Qt::Key_Insert, Qt::Key_Return})
      if (grilla.CantidadFilas() == 0 && grilla.hasFocus()) pruebas::Pulse(tecla);
  }

  void RecorraFila(plataforma::Cuadricula& grilla, int fila, const QString& cual) {
    for (int col = 0; col < grilla.CantidadColumnas() && fila < grilla.CantidadFilas(); ++col)
      if (EsColumnaTecleada(grilla, fila, col)) RecorraColumna(grilla, fila, col, cual);
  }

  static bool EsColumnaTecleada(const plataforma::Cuadricula& grilla, int fila, int col) {
    const QModelIndex celda = grilla.Modelo().index(fila, col);
    return !grilla.isColumnHidden(col) && grilla.columnWidth(col) > 0 && (grilla.Modelo().flags(celda) & Qt::ItemIsEditable) &&
           grilla.Modelo().ListaColumna(col).isEmpty();
  }

  // The first refused value of the column, its box answered at once, then closed each way.
  void RecorraColumna(plataforma::Cuadricula& grilla, int fila, int col, const QString& cual) {
    for (const char* valor : kRehusados) {
      const QString tecleado =
          QStringLiteral("%1 fila %2 columna %3 \"%4\": ").arg(cual).arg(fila).arg(col).arg(QString::fromLatin1(valor));
      Juzgue(Intente(grilla, fila, col, QString::fromLatin1(valor), Cierre::Guion), tecleado);
      // taken again: this try starts where the first left the screen (a question about the change
      // it made answered, a cell it filled), as every try after it does
      const Resultado elegida = Juzgue(Intente(grilla, fila, col, QString::fromLatin1(valor), Cierre::Guion), tecleado);
      if (elegida.cajas == 0) continue;
      ++columnas_;
      for (Cierre cierre : kCierres) {
        const Resultado r = Intente(grilla, fila, col, QString::fromLatin1(valor), cierre);
        const QString como = QStringLiteral("%1 fila %2 columna %3 \"%4\" cerrada con %5: ")
                                 .arg(cual).arg(fila).arg(col).arg(QString::fromLatin1(valor)).arg(static_cast<int>(cierre));
        if (r.avisoAjeno) faltas_ << como + QStringLiteral("un editor pasado a una vista que no lo tiene");
        if (r.fila != elegida.fila || r.columna != elegida.columna || r.texto != elegida.texto)
          faltas_ << como + QStringLiteral("celda (%1,%2) \"%3\" en vez de (%4,%5) \"%6\"")
                                .arg(r.fila).arg(r.columna).arg(r.texto)
                                .arg(elegida.fila).arg(elegida.columna).arg(elegida.texto);
        if (r.cajas != elegida.cajas) faltas_ << como + QStringLiteral("%1 mensajes en vez de %2").arg(r.cajas).arg(elegida.cajas);
      }
      return;
    }
  }

  // A try whose box was answered at once: no editor handed on, a current cell kept.
  const Resultado& Juzgue(const Resultado& r, const QString& tecleado) {
    if (r.avisoAjeno) faltas_ << tecleado + QStringLiteral("un editor pasado a una vista que no lo tiene");
    if (r.fila < 0) faltas_ << tecleado + QStringLiteral("la cuadrícula quedó sin celda actual");
    return r;
  }

  // `valor` typed into the cell and left with Enter, its boxes closed by `cierre`;
  // the grid's rows put back after.
  Resultado Intente(plataforma::Cuadricula& grilla, int fila, int col, const QString& valor, Cierre cierre) {
    const int filas = grilla.CantidadFilas();
    if (fila >= filas) return {};
    std::vector<QStringList> textos(filas);
    for (int f = 0; f < filas; ++f)
      for (int c = 0; c < grilla.CantidadColumnas(); ++c) textos[f] << grilla.Texto(f, c);
    const std::size_t cajas = mensajes_.Cajas().size();
    Resultado r;
    {
      const pruebas::AvisosQt avisos;
      // each try starts on its cell with the focus in the grid, wherever the last one left them:
      // no leave of another cell speaks before the value
      grilla.setFocus();
      QApplication::processEvents();
      grilla.FijeFilaActual(fila, col);
      pruebas::ClicEnCelda(grilla, fila, col);
      mensajes_.cierre = cierre;
      pruebas::Teclee(valor);
      pruebas::Pulse(Qt::Key_Return);
      QApplication::processEvents();
      mensajes_.cierre = Cierre::Guion;
      pruebas::ActiveVentana(grilla);
      r.avisoAjeno = avisos.textos.join('\n').contains(QLatin1String("does not belong to this view"));
    }
    // a question (the change not stored, go on?) is about the walk's own typing, not the value
    for (std::size_t k = cajas; k < mensajes_.Cajas().size(); ++k)
      if (mensajes_.Cajas()[k].Botones() == plataforma::vbOKOnly) ++r.cajas;
    r.fila = grilla.FilaActual();
    r.columna = grilla.ColumnaActual();
    r.texto = grilla.EnEdicion() ? grilla.TextoEnEdicion() : grilla.Texto(r.fila, r.columna);
    Reponga(grilla, textos);
    return r;
  }

  // The rows as they were, without a word to the screen.
  static void Reponga(plataforma::Cuadricula& grilla, const std::vector<QStringList>& textos) {
    if (grilla.EnEdicion())
      if (auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget()))
        editor->setText(textos[std::clamp(grilla.FilaActual(), 0, static_cast<int>(textos.size()) - 1)].value(grilla.ColumnaActual()));
    grilla.TermineEdicion();
    QApplication::processEvents();
    while (grilla.CantidadFilas() > static_cast<int>(textos.size())) grilla.ElimineFila(grilla.CantidadFilas() - 1);
    for (int f = 0; f < static_cast<int>(textos.size()) && f < grilla.CantidadFilas(); ++f)
      for (int c = 0; c < textos[f].size(); ++c) grilla.FijeTexto(f, c, textos[f][c]);
  }

  // Every screen of `tabla` opened by its user in VORTA (dialogs aside), walked and closed.
  void RecorraPantallasVorta(const std::vector<CajasDePantalla>& tabla) {
    for (const CajasDePantalla& p : tabla) {
      if (qstrcmp(p.programa, "VORTA") != 0 || EsDialogo(p.item)) continue;
      Ingrese(QString::fromLatin1(p.usuario));
      const QString donde = QStringLiteral("%1 (%2)").arg(QString::fromLatin1(p.item), QString::fromLatin1(p.usuario));
      if (const pruebas::VentanaDePantalla* v = Ventana(p)) {
        if (QWidget* ventana = pruebas::AbraDesdePantalla(*v, *principal_, *principal_->Escritorio)) {
          RecorraVentana(*ventana, QString::fromLatin1(p.item), QString::fromLatin1(p.usuario), donde);
          ventana->close();
        }
      } else {
        EnPantalla(principal_->findChild<QAction*>(QString::fromLatin1(p.item)), *principal_->Escritorio,
                   QString::fromLatin1(p.item), QString::fromLatin1(p.usuario), donde);
      }
      principal_->Escritorio->closeAllSubWindows();
      QApplication::processEvents();
    }
  }

  void EnPantalla(QAction* accion, QMdiArea& area, const QString& nombre, const QString& usuario, const QString& donde) {
    if (!accion || !accion->isEnabled()) return;
    accion->trigger();
    QApplication::processEvents();
    if (QMdiSubWindow* marco = area.activeSubWindow(); marco && marco->widget())
      RecorraVentana(*marco->widget(), nombre, usuario, donde);
    area.closeAllSubWindows();
    QApplication::processEvents();
  }

  static bool EsDialogo(const char* nombre) {
    for (const pruebas::Dialogo& d : pruebas::DialogosDelPrograma())
      if (qstrcmp(d.nombre, nombre) == 0) return true;
    return false;
  }

  static const pruebas::VentanaDePantalla* Ventana(const CajasDePantalla& p) {
    for (const pruebas::VentanaDePantalla& v : pruebas::VentanasDePantallas())
      if (qstrcmp(v.ventana, p.item) == 0 && qstrcmp(v.usuario, p.usuario) == 0) return &v;
    return nullptr;
  }

  void ExpectNadaCambio(const std::map<std::string, QByteArray>& antes) {
    const QStringList cambiadas = Cambiadas(antes, Huellas(datos_->path().toStdString()));
    EXPECT_TRUE(cambiadas.isEmpty()) << "tablas cambiadas: " << cambiadas.join(", ").toStdString();
  }

  // What the walk found: no fault, every grid left out still there, and grids and refused columns
  // walked.
  void ExpectSinFaltas() {
    EXPECT_TRUE(faltas_.isEmpty()) << faltas_.join("\n").toStdString();
    for (const GrillaFuera& g : kFuera)
      EXPECT_TRUE(vistasFuera_.count(&g)) << g.ventana << " " << g.grilla << " ya no está entre las cuadrículas editables";
    EXPECT_GT(grillas_, 0);
    EXPECT_GT(columnas_, 0);
    std::cout << grillas_ << " cuadriculas editables (" << vistasFuera_.size() << " fuera), " << columnas_
              << " columnas con valor rehusado" << std::endl;
  }

  QStringList faltas_;
  std::set<const GrillaFuera*> vistasFuera_;
  int grillas_ = 0, columnas_ = 0;
};

// VORTA's screens by their users, the program's dialogs as their screens build them, and SELKA's
// screens.
TEST_F(CuadriculasRobustez, ValorRehusadoEnCadaCuadricula) {
  const auto antes = Huellas(datos_->path().toStdString());
  RecorraPantallasVorta(CajasCustodia());
  RecorraPantallasVorta(CajasLocales());
  Ingrese(QStringLiteral("DIRECTOR"));
  std::unique_ptr<CEMODPEN> base(CEMODPEN::Abra());
  ASSERT_NE(base, nullptr);
  for (const pruebas::Dialogo& d : pruebas::DialogosDelPrograma()) {
    std::unique_ptr<QDialog> dialogo = d.cree(*base);
    modales_.MuestreConGuion(*dialogo, [&](QDialog& v) {
      v.show();
      QApplication::processEvents();
      RecorraVentana(v, QString::fromLatin1(d.nombre), QStringLiteral("DIRECTOR"), QString::fromLatin1(d.nombre));
      v.hide();
      return static_cast<int>(QDialog::Rejected);
    });
  }
  base.reset();
  principal_.reset();
  if (!ModUtil::ConexionCompartida().EstaMuerta()) ModUtil::ConexionCompartida().Cierre();
  const std::unique_ptr<MNUREPOR> selka = IngreseASelka();
  for (const auto* tabla : {&CajasCustodia(), &CajasLocales()})
    for (const CajasDePantalla& p : *tabla)
      if (qstrcmp(p.programa, "SELKA") == 0)
        EnPantalla(selka->findChild<QAction*>(QString::fromLatin1(p.item)), *selka->Escritorio,
                   QString::fromLatin1(p.item), QString::fromLatin1(p.usuario),
                   QString::fromLatin1(p.item) + QStringLiteral(" (SELKA)"));
  ExpectNadaCambio(antes);
  ExpectSinFaltas();
}

}  // namespace cuadriculas_robustez_test_cpp
