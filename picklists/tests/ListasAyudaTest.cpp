// The help lists against the scripted connection: each list's statements, headings and result
// as one table; then the family's behaviour on one member where it is the same for all.
#include <gtest/gtest.h>

#include "testing/Geometria.h"
#include "testing/ImpresionQt.h"

#include <QAction>
#include <QApplication>
#include <QFocusEvent>
#include <QFont>
#include <QLineEdit>
#include <QScrollBar>
#include <QHeaderView>
#include <QTest>
#include <functional>
#include <memory>

#include "picklists/CEHLPBAS.h"
#include "picklists/CEHLPDEVTID.h"
#include "picklists/CEHLPEMI.h"
#include "picklists/CEHLPINS.h"
#include "picklists/CEHLPLUG.h"
#include "picklists/CEHLPTAS.h"
#include "picklists/GlobalesListas.h"
#include "picklists/cehlpcus.h"
#include "platform/ui/BarraHerramientas.h"
#include "platform/ui/Cuadricula.h"
#include "testing/EntornoFundacion.h"
#include "testing/ServiciosGuionados.h"

namespace listas_ayuda_test_cpp {

struct CasoAyuda {
  const char* forma;
  std::function<std::unique_ptr<FormaAyuda>()> cree;
  const char* titulo;
  std::vector<const char*> titulos;
  std::string alCargar;
  std::vector<std::pair<const char*, const char*>> filtros;  // typed, each then left
  std::vector<std::string> alFiltrar;                         // one statement per filter left
  std::vector<std::string> fila;                              // the row accepted
  std::function<std::vector<QString>()> resultado;
  std::vector<const char*> esperado;
  QSize tamano;  // twips / 15; empty: as designed
};

template <typename T>
std::function<std::unique_ptr<FormaAyuda>()> Cree() {
  return [] { return std::make_unique<T>(); };
}
std::vector<QString> Uno(const QString& g) { return {g}; }

const CasoAyuda kCasos[] = {
    {"CEHLPEMI", Cree<CEHLPEMI>(), "Lista de Emisores", {"Emisor", "Descripción del Emisor"},
     "select nem_emi, nom_emi from marbo..CEMISORE where estado = 'A'",
     {{"txtnem_emi", "BCCEN"}, {"txtnom_emi", "O'B"}},
     {"select nem_emi, nom_emi from marbo..CEMISORE where estado = 'A' and nem_emi = 'BCCEN'",
      "select nem_emi, nom_emi from marbo..CEMISORE where estado = 'A' and nem_emi = 'BCCEN'"
      " and nom_emi like '%O''B%'"},
     {"OBRIE", "INVERSIONES O'BRIEN S.A."}, [] { return Uno(gEmisorAyuda); }, {"OBRIE"},
     QSize(409, 387)},
    {"CEHLPINS", Cree<CEHLPINS>(), "Lista de Instrumentos",
     {"Instrumento", "Descripción del Instrumento"},
     "select nem_ins, nom_ins from marbo..CEINSTRU where estado = 'A'",
     {{"txtnom_ins", "50%_"}},
     {"select nem_ins, nom_ins from marbo..CEINSTRU where estado = 'A' and nom_ins like '%50%_%'"},
     {"TP", "TITULO DE PROPIEDAD TASA FIJA"}, [] { return Uno(gInstrumentoAyuda); }, {"TP"},
     QSize(413, 388)},
    {"CEHLPTAS", Cree<CEHLPTAS>(), "Lista de Tasas", {"Nemotécnico Tasa", "Descripción de Tasa"},
     "select nem_tas, des_tas from marbo..CETASTIP",
     {{"txtnom_tas", "BASICA"}, {"txtnem_tas", "TBP"}},
     {"select nem_tas, des_tas from marbo..CETASTIP where des_tas like '%BASICA%'",
      "select nem_tas, des_tas from marbo..CETASTIP where nem_tas = 'TBP' and des_tas like '%BASICA%'"},
     {"TBP", "TASA BASICA PASIVA"}, [] { return Uno(gTasaAyuda); }, {"TBP"}, QSize(409, 387)},
    {"CEHLPLUG", Cree<CEHLPLUG>(), "Lugares de Custodia", {"Lugar", "Descripción"},
     "select nem_lug, nom_lug from marbo..CELUCUST",
     {{"txtnem_ins", "OP"}, {"txtnom_ins", "PUESTO"}},
     // Entering the name box emptied the code box.
     {"select nem_lug, nom_lug from marbo..CELUCUST where nem_lug >= 'OP'",
      "select nem_lug, nom_lug from marbo..CELUCUST where nom_lug like '%PUESTO%'"},
     {"PV", "PUESTO VENDEDOR"}, [] { return Uno(gLugarAyuda); }, {"PV"}, QSize(413, 388)},
    {"cehlpcus", Cree<cehlpcus>(), "Lista de Custodias",
     {"Custodia", "Descripcion Custodia", "Sub_Custodia", "Descripción Sub_Custodia"},
     "select nem_cus, des_cus, sub_cus, des_sub from marbo..CECUSTOD where estado = 'A'",
     {{"txtnem_cus", "QVD"}},
     {"select nem_cus, des_cus, sub_cus, des_sub from marbo..CECUSTOD where estado = 'A'"
      " and nem_cus = 'QVD'"},
     {"QVD", "CUSTODIA QVD", "GARBO", "GARANTIAS BOLSA"},
     [] { return std::vector<QString>(gCustodiaAyuda.begin(), gCustodiaAyuda.end()); },
     {"QVD", "CUSTODIA QVD", "GARBO", "GARANTIAS BOLSA"}, QSize(409, 387)},
    {"CEHLPDEVTID", Cree<CEHLPDEVTID>(), "Lista de Motivos de rechazo", {"Código", "Descripción"},
     "select nem_dev, des_dev from marbo..CEMOTIDE where origen = 1", {}, {},
     {"002", "FALTA DE CUPONES"}, [] { return Uno(gMotivoAyuda); }, {"002"}, QSize()},
    {"CEHLPBAS", Cree<CEHLPBAS>(), "Lista de Bases de Cálculo",
     {"Código", "Descripción", "Base en Días", "Base en Años"},
     "select cod_cal, des_cal, base_dia, base_ano from marbo..CEBASCAL", {}, {},
     {"02", "30/360", "30", "360"}, [] { return Uno(gBaseCalculoAyuda); }, {"02"}, QSize(448, 354)},
};

class ListasAyuda : public pruebas::EntornoFundacion {
 protected:
  void SetUp() override {
    EntornoFundacion::SetUp();
    VacieGlobales();
  }
  void TearDown() override {
    VacieGlobales();
    EntornoFundacion::TearDown();
  }
  static void VacieGlobales() {
    for (QString* g : {&gEmisorAyuda, &gInstrumentoAyuda, &gTasaAyuda, &gLugarAyuda, &gMotivoAyuda,
                       &gBaseCalculoAyuda})
      g->clear();
    for (QString& g : gCustodiaAyuda) g.clear();
  }
  static void Foco(QWidget* control, QEvent::Type tipo) {
    QFocusEvent e(tipo, Qt::TabFocusReason);
    QApplication::sendEvent(control, &e);
  }
  static void Pulse(FormaAyuda& f, const char* clave) {
    f.Tbar2->Boton(QString::fromLatin1(clave))->trigger();
  }
  static std::vector<std::string> Columnas(std::size_t n) {
    std::vector<std::string> c;
    for (std::size_t i = 0; i < n; ++i) c.push_back("c" + std::to_string(i));
    return c;
  }
  void EncoleEmisores() {
    conexion_->EncoleFilas({"nem_emi", "nom_emi"}, {{"MHAC", "MINISTERIO DE HACIENDA DE KASTELIA"},
                                                    {"BCCEN", "BANCO CENTRAL DE KASTELIA"},
                                                    {"ALIMS", "ALIMENTOS DEL VALLE S.A."}});
  }
};

TEST_F(ListasAyuda, CadaListaLlenaFiltraYDevuelveComoSuTabla) {
  for (const CasoAyuda& k : kCasos) {
    SCOPED_TRACE(k.forma);
    const std::size_t antes = conexion_->Lotes().size();
    auto lista = k.cree();
    EXPECT_EQ(conexion_->Lotes().size(), antes);  // nothing before it is shown
    EXPECT_EQ(lista->objectName(), QString::fromLatin1(k.forma));
    EXPECT_EQ(lista->windowTitle(), QString::fromUtf8(k.titulo));
    lista->show();
    if (k.tamano.isValid()) {  // the designed size, wider when the rows' columns need it
      EXPECT_EQ(lista->height(), k.tamano.height());
      EXPECT_GE(lista->width(), k.tamano.width());
      for (int col = 0; col < lista->tabla->CantidadColumnas(); ++col)
        EXPECT_TRUE(lista->tabla->isColumnHidden(col) || pruebas::ColumnaALaVista(*lista->tabla, col)) << col;
    }
    ASSERT_EQ(conexion_->Lotes().size(), antes + 1);
    EXPECT_EQ(conexion_->UltimoLote(), k.alCargar);
    ASSERT_EQ(lista->tabla->CantidadColumnas(), static_cast<int>(k.titulos.size()));
    for (std::size_t i = 0; i < k.titulos.size(); ++i)
      EXPECT_EQ(lista->tabla->model()->headerData(static_cast<int>(i), Qt::Horizontal).toString(),
                QString::fromUtf8(k.titulos[i]));

    for (std::size_t i = 0; i < k.filtros.size(); ++i) {
      QLineEdit* caja = lista->Filtro(k.filtros[i].first);
      ASSERT_NE(caja, nullptr) << k.filtros[i].first;
      Foco(caja, QEvent::FocusIn);
      caja->setText(QString::fromUtf8(k.filtros[i].second));
      if (i + 1 == k.filtros.size()) conexion_->EncoleFilas(Columnas(k.fila.size()), {k.fila});
      Foco(caja, QEvent::FocusOut);
      EXPECT_EQ(conexion_->UltimoLote(), k.alFiltrar[i]);
    }
    if (k.filtros.empty()) {  // no filter: fill once more through the public refill
      conexion_->EncoleFilas(Columnas(k.fila.size()), {k.fila});
      lista->llena_grid();
    }
    ASSERT_EQ(lista->tabla->CantidadFilas(), 1);
    Pulse(*lista, "Aceptar");
    EXPECT_EQ(lista->result(), QDialog::Accepted);
    const std::vector<QString> r = k.resultado();
    ASSERT_EQ(r.size(), k.esperado.size());
    for (std::size_t i = 0; i < r.size(); ++i) EXPECT_EQ(r[i], QString::fromUtf8(k.esperado[i]));
  }
  EXPECT_TRUE(mensajes_.Cajas().empty());
}

// The custody list is chosen from through one routine: what an earlier choice left is emptied
// first, so leaving the list gives no custody.
TEST_F(ListasAyuda, EscogerUnaCustodiaEmpiezaDeCero) {
  pruebas::EjecutorModalGuionado modales;
  for (QString& g : gCustodiaAyuda) g = QStringLiteral("ANTES");
  modales.Guione(QStringLiteral("cehlpcus"), [](QDialog&) { return int(QDialog::Rejected); });
  EXPECT_FALSE(cehlpcus::Escoja(nullptr));
  EXPECT_EQ(std::vector<QString>(gCustodiaAyuda.begin(), gCustodiaAyuda.end()), std::vector<QString>(4));
  modales.Guione(QStringLiteral("cehlpcus"), [](QDialog&) {
    gCustodiaAyuda = {QStringLiteral("QVD"), QStringLiteral("CUSTODIA QVD"), QStringLiteral("GARBO"),
                      QStringLiteral("GARANTIAS BOLSA")};
    return int(QDialog::Accepted);
  });
  EXPECT_TRUE(cehlpcus::Escoja(nullptr));
  EXPECT_EQ(gCustodiaAyuda[2], QStringLiteral("GARBO"));
  EXPECT_EQ(modales.Mostradas().size(), 2u);
}

TEST_F(ListasAyuda, SalirVaciaElResultadoYAceptarSinFilasTambien) {
  for (QString& g : gCustodiaAyuda) g = QStringLiteral("viejo");
  {
    cehlpcus lista;
    lista.show();
    Pulse(lista, "Salir");
    EXPECT_EQ(lista.result(), QDialog::Rejected);
    for (const QString& g : gCustodiaAyuda) EXPECT_EQ(g, QString());
  }
  gEmisorAyuda = QStringLiteral("viejo");
  CEHLPEMI lista;
  lista.show();  // the table answers no rows
  ASSERT_EQ(lista.tabla->CantidadFilas(), 0);
  Pulse(lista, "Aceptar");
  EXPECT_EQ(gEmisorAyuda, QString());
  EXPECT_FALSE(lista.isVisible());
  gEmisorAyuda = QStringLiteral("viejo");
  emit lista.Tbar2->BotonPulsado(QStringLiteral("aceptar"));  // keys are compared exactly
  EXPECT_EQ(gEmisorAyuda, QStringLiteral("viejo"));
}

TEST_F(ListasAyuda, LaFilaActualVaEnGrisYLaQueSeDejaRecuperaSuColor) {
  EncoleEmisores();
  CEHLPEMI lista;
  lista.show();
  auto fondo = [&](int fila) {
    return lista.tabla->model()->data(lista.tabla->model()->index(fila, 1), Qt::BackgroundRole);
  };
  EXPECT_EQ(fondo(0).value<QColor>(), QColor(128, 128, 128));
  EXPECT_FALSE(fondo(1).isValid());
  lista.tabla->FijeFilaActual(2, 0);
  EXPECT_FALSE(fondo(0).isValid());
  EXPECT_EQ(fondo(2).value<QColor>(), QColor(8421504 & 0xFF, (8421504 >> 8) & 0xFF, 8421504 >> 16));
}

TEST_F(ListasAyuda, UnClicEnElTituloOrdenaYUnDobleClicEnElNoEscoge) {
  EncoleEmisores();
  CEHLPEMI lista;
  lista.show();
  auto letra = [&](int columna) {
    return lista.tabla->model()->headerData(columna, Qt::Horizontal, Qt::FontRole).value<QFont>();
  };
  EXPECT_TRUE(letra(0).bold() && letra(0).italic());
  EXPECT_EQ(letra(0).family(), QStringLiteral("MS Sans Serif"));
  emit lista.tabla->ClicEn(plataforma::kZonaTitulo, -1, 1);
  EXPECT_EQ(lista.ColumnaOrden(), 1);
  EXPECT_TRUE(letra(1).bold() && letra(1).italic());
  EXPECT_FALSE(letra(0).bold() || letra(0).italic());
  EXPECT_EQ(lista.tabla->Texto(0, 0), QStringLiteral("ALIMS"));
  EXPECT_EQ(lista.tabla->Texto(2, 0), QStringLiteral("MHAC"));

  emit lista.tabla->DobleClicEn(plataforma::kZonaTitulo, -1, 0);
  EXPECT_TRUE(lista.isVisible());
  EXPECT_TRUE(gEmisorAyuda.isEmpty());
  lista.tabla->FijeFilaActual(1, 1);
  emit lista.tabla->DobleClicEn(plataforma::kZonaCelda, 1, 1);
  EXPECT_FALSE(lista.isVisible());
  EXPECT_EQ(gEmisorAyuda, lista.tabla->Texto(1, 0));
}

TEST_F(ListasAyuda, EnterEnLaTablaPasaALaSiguienteFilaSoloDesdeSuColumna) {
  const struct {
    std::function<std::unique_ptr<FormaAyuda>()> cree;
    int columnas, fila, columna;
    int filaDespues;  // right after the key; a Tab, when sent, moves later
  } casos[] = {{Cree<cehlpcus>(), 4, 0, 2, 1}, {Cree<cehlpcus>(), 4, 0, 1, 0},
               {Cree<cehlpcus>(), 4, 2, 2, 2}, {Cree<CEHLPBAS>(), 4, 1, 3, 2},
               {Cree<CEHLPBAS>(), 4, 1, 2, 1}, {Cree<CEHLPEMI>(), 2, 0, 1, 0}};
  for (const auto& k : casos) {
    conexion_->EncoleFilas(Columnas(k.columnas), {std::vector<std::string>(k.columnas, "a"),
                                                  std::vector<std::string>(k.columnas, "b"),
                                                  std::vector<std::string>(k.columnas, "c")});
    auto lista = k.cree();
    lista->show();
    lista->tabla->FijeFilaActual(k.fila, k.columna);
    QTest::keyClick(lista->tabla, Qt::Key_Return);
    SCOPED_TRACE(lista->objectName().toStdString() + " " + std::to_string(k.columna));
    EXPECT_EQ(lista->tabla->FilaActual(), k.filaDespues);
    if (k.filaDespues != k.fila) {
      EXPECT_EQ(lista->tabla->ColumnaActual(), 0);
    }
  }
}

// The shape's optional pieces on a list of its own: "Limpiar" (a box it keeps, the focus it
// leaves), boxes that refill on each change, digit-only and upper-case boxes, column formats,
// result columns taken out of order, and the fill-on-leaving list refilled once by "Limpiar".
// Boxes placed over their columns keep their column's left edge and width, also after a
// column is resized and after the grid scrolls sideways.
TEST_F(ListasAyuda, FiltrosSobreSuColumna) {
  DisenoAyuda d{"PRUEBA", "Prueba", "a, b, c, e", "t", "", {"A", "B", "C", "E"},
                {{"txta", "a", FiltroAyuda::Contiene}, {"txtc", "c", FiltroAyuda::Contiene}},
                {&gEmisorAyuda}};
  d.columnasFiltros = {0, 2};
  FormaAyuda lista(d);
  conexion_->EncoleFilas(Columnas(4), {{"1", "dos", "tres", "cuatro"}});
  lista.resize(600, 300);
  lista.show();
  const auto revise = [&lista](const char* momento) {
    for (const auto& [nombre, columna] : {std::pair{"txta", 0}, std::pair{"txtc", 2}}) {
      QLineEdit* caja = lista.Filtro(nombre);
      const int borde = lista.tabla->viewport()->mapTo(&lista, QPoint(lista.tabla->columnViewportPosition(columna), 0)).x();
      EXPECT_EQ(caja->mapTo(&lista, QPoint(0, 0)).x(), borde) << momento << " " << nombre;
      EXPECT_EQ(caja->width(), lista.tabla->columnWidth(columna)) << momento << " " << nombre;
      EXPECT_LT(caja->mapTo(&lista, QPoint(0, caja->height())).y(), lista.tabla->mapTo(&lista, QPoint(0, 1)).y())
          << momento << " " << nombre << " stands above the grid";
    }
  };
  revise("al abrir");
  lista.tabla->horizontalHeader()->resizeSection(0, 240);
  lista.tabla->horizontalHeader()->resizeSection(1, 180);
  revise("con columnas más anchas");
  lista.tabla->horizontalScrollBar()->setValue(lista.tabla->horizontalScrollBar()->maximum());
  revise("desplazada");
}

TEST_F(ListasAyuda, PiezasOpcionalesDeLaForma) {
  DisenoAyuda d{"PRUEBA", "Prueba", "a, b, c", "t", "", {"B", "A", "C"},
                {{"txtnum", "a", FiltroAyuda::Contiene, FiltroAyuda::Digitos, 4},
                 {"txtcod", "b", FiltroAyuda::Igual, FiltroAyuda::Mayusculas},
                 {"txtfijo", "c", FiltroAyuda::Igual, FiltroAyuda::Libre, 0, false}},
                {&gEmisorAyuda}};
  d.conLimpiar = true;
  d.llenaAlCambiar = true;
  d.focoLimpiar = "txtcod";
  d.formatos = {nullptr, "#,##0.00"};
  d.columnasResultado = {2, 1, 3};
  FormaAyuda lista(d);
  conexion_->EncoleFilas(Columnas(3), {{"1500", "x", "z"}});
  lista.show();
  EXPECT_EQ(lista.tabla->Texto(0, 0), "x");
  EXPECT_EQ(lista.tabla->Modelo().data(lista.tabla->Modelo().index(0, 1), Qt::DisplayRole).toString(), "1,500.00");
  const std::size_t antes = conexion_->Lotes().size();
  QTest::keyClicks(lista.Filtro("txtnum"), "4a5678");
  QTest::keyClicks(lista.Filtro("txtcod"), "q");
  conexion_->EncoleFilas(Columnas(3), {{"1500", "x", "z"}});
  lista.Filtro("txtfijo")->setText("k");
  EXPECT_EQ(lista.Filtro("txtnum")->text(), "4567");
  EXPECT_EQ(lista.Filtro("txtcod")->text(), "Q");
  const auto& lotes = conexion_->Lotes();
  EXPECT_EQ(lotes.size() - antes, 6u) << "one fill a change; the upper-casing fills once";
  EXPECT_EQ(lotes.back(), "select a, b, c from t where a like '%4567%' and b = 'Q' and c = 'k'");
  lista.tabla->FijeFilaActual(0, 0);
  lista.AcepteFila();
  EXPECT_EQ(gEmisorAyuda, "x");
  lista.LimpieFiltros();
  EXPECT_EQ(conexion_->Lotes().back(), "select a, b, c from t where c = 'k'");
  EXPECT_TRUE(lista.Filtro("txtnum")->text().isEmpty());
  EXPECT_TRUE(lista.Tbar2->Boton(QStringLiteral("Limpiar")));

  CEHLPEMI emisores;
  emisores.show();
  emisores.Filtro("txtnem_emi")->setText("MHAC");
  const std::size_t n = conexion_->Lotes().size();
  EXPECT_EQ(emisores.Tbar2->Boton(QStringLiteral("Limpiar")), nullptr);
  emisores.LimpieFiltros();
  EXPECT_EQ(conexion_->Lotes().size(), n + 1);
  EXPECT_EQ(conexion_->Lotes().back(), "select nem_emi, nom_emi from marbo..CEMISORE where estado = 'A'");
}

// A list filled by a procedure: one named argument a box (null when empty), the boxes marked
// for it turned upper case on leaving, the grid's cells taken from the answer's columns in the
// order given, and the globals from the column given.
TEST_F(ListasAyuda, UnaListaDeProcedimientoLlamaConSusArgumentosYTomaSusColumnas) {
  QString codigo;
  DisenoAyuda d{"PRUEBA", "Prueba", "", "", "", {"B", "A", "C"},
                {{.nombre = "txtA", .columna = "@a", .clase = FiltroAyuda::Igual, .mayusculas = true, .rotulo = "A"},
                 {"txtB", "@b", FiltroAyuda::Igual}},
                {&codigo}};
  d.procedimiento = "custodia..sp_Prueba";
  d.columnasResultado = {2, 1, 3};
  d.columnaDevuelta = 2;
  FormaAyuda lista(d);
  conexion_->EncoleFilas({"a", "b", "c"}, {{"a1", "b1", "c1"}, {"a2", "b2", "c2"}});
  lista.show();
  EXPECT_EQ(conexion_->UltimoLote(), "exec custodia..sp_Prueba @a = null, @b = null");
  ASSERT_EQ(lista.tabla->CantidadFilas(), 2);
  EXPECT_EQ(lista.tabla->Texto(1, 0), QStringLiteral("b2"));
  EXPECT_EQ(lista.tabla->Texto(1, 1), QStringLiteral("a2"));
  const struct {
    const char *caja, *texto, *queda, *lote;
  } casos[] = {{"txtA", "o'b", "O'B", "exec custodia..sp_Prueba @a = 'O''B', @b = null"},
               {"txtB", "o'b", "o'b", "exec custodia..sp_Prueba @a = 'O''B', @b = 'o''b'"},
               {"txtB", "o'b", "o'b", "exec custodia..sp_Prueba @a = 'O''B', @b = 'o''b'"}};
  for (const auto& k : casos) {
    QLineEdit* caja = lista.Filtro(k.caja);
    ASSERT_NE(caja, nullptr);
    const std::size_t antes = conexion_->Lotes().size();
    Foco(caja, QEvent::FocusIn);
    caja->setText(QString::fromUtf8(k.texto));
    conexion_->EncoleFilas({"a", "b", "c"}, {{"a3", "b3", "c3"}});
    Foco(caja, QEvent::FocusOut);
    EXPECT_EQ(caja->text(), QString::fromUtf8(k.queda));
    EXPECT_EQ(conexion_->Lotes().size(), antes + 1);  // every leave asks again
    EXPECT_EQ(conexion_->UltimoLote(), k.lote);
  }
  Pulse(lista, "Aceptar");
  EXPECT_EQ(codigo, QStringLiteral("c3"));
}

}  // namespace listas_ayuda_test_cpp
