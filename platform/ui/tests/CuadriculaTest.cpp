#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QPixmap>
#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <memory>
#include <tuple>
#include <vector>

#include "platform/ui/CajaMascara.h"
#include "platform/ui/Cuadricula.h"
#include "platform/ui/Mensajes.h"
#include "testing/ServiciosGuionados.h"
#include "testing/TecleoCuadricula.h"

namespace cuadricula_test_cpp {

using plataforma::CajaMascara;
using plataforma::Cuadricula;
using plataforma::FormatoVisual;
using plataforma::kZonaCelda;
using plataforma::kZonaTitulo;
using plataforma::ZonaCuadricula;

// A format that marks what it touched, and sorts texts by their length.
FormatoVisual Corchetes() {
  return {QStringLiteral("[]"), [](const QString& t) { return "[" + t + "]"; },
          [](const QString& t) { return QString::number(t.size()).rightJustified(3, QLatin1Char('0')); }};
}

plataforma::Cuadricula* CuadriculaDe(int filas, int columnas = 3) {
  auto* c = new plataforma::Cuadricula;
  c->FijeColumnas(columnas);
  for (int f = 0; f < filas; ++f)
    c->AgregueFila({QStringLiteral("f%1").arg(f), QStringLiteral("b%1").arg(f), QStringLiteral("1")});
  return c;
}

TEST(Cuadricula, FilasYCeldasComoTexto) {
  std::unique_ptr<plataforma::Cuadricula> c(CuadriculaDe(3));
  EXPECT_EQ(c->CantidadFilas(), 3);
  EXPECT_EQ(c->Texto(1, 1), QStringLiteral("b1"));
  c->AgregueFila({QStringLiteral("x")}, 0);
  EXPECT_EQ(c->Texto(0, 0), QStringLiteral("x"));
  EXPECT_EQ(c->Texto(0, 2), QString());  // missing cells are empty
  EXPECT_EQ(c->Texto(9, 0), QString());  // out of range reads empty
  c->ElimineFila(0);
  EXPECT_EQ(c->Texto(0, 0), QStringLiteral("f0"));
  c->Limpie();
  EXPECT_EQ(c->CantidadFilas(), 0);
}

TEST(Cuadricula, IdentidadSobreviveAlBorrarFilasAnteriores) {
  std::unique_ptr<plataforma::Cuadricula> c(CuadriculaDe(4));
  const auto id2 = c->IdentidadFila(2);
  c->ElimineFila(0);
  EXPECT_EQ(c->FilaDeIdentidad(id2), 1);
  c->ElimineFila(1);
  EXPECT_EQ(c->FilaDeIdentidad(id2), -1);
}

TEST(Cuadricula, SeleccionMultipleYFilaActual) {
  std::unique_ptr<plataforma::Cuadricula> c(CuadriculaDe(5));
  EXPECT_EQ(c->FilaActual(), -1);
  std::vector<std::pair<int, int>> cambios;
  QObject::connect(c.get(), &plataforma::Cuadricula::CambioDeFila,
                   [&](int a, int n) { cambios.emplace_back(a, n); });
  c->FijeFilaActual(2);
  EXPECT_EQ(c->FilaActual(), 2);
  ASSERT_EQ(cambios.size(), 1u);
  EXPECT_EQ(cambios[0], std::make_pair(-1, 2));
  c->SeleccioneFilas(1, 3);
  EXPECT_EQ(c->CantidadSeleccionadas(), 3);
  EXPECT_EQ(c->FilasSeleccionadas(), (std::vector<int>{1, 2, 3}));
  c->SeleccioneFilas(0, 99);  // clipped to the rows there are
  EXPECT_EQ(c->CantidadSeleccionadas(), 5);
  c->DeseleccioneTodo();
  EXPECT_EQ(c->CantidadSeleccionadas(), 0);
}

TEST(Cuadricula, EdicionAceptadaORechazada) {
  std::unique_ptr<plataforma::Cuadricula> c(CuadriculaDe(2));
  c->FijeEditable(true);
  c->FijeColumnaMarca(2, true);
  QObject::connect(c.get(), &plataforma::Cuadricula::CeldaPorAceptar,
                   [](int, int, const QString& t, bool& rechazar) { rechazar = t == "malo"; });
  int cambios = 0;
  QObject::connect(c.get(), &plataforma::Cuadricula::CeldaCambio, [&](int, int) { ++cambios; });
  auto& m = c->Modelo();
  EXPECT_TRUE(m.setData(m.index(0, 0), QStringLiteral("bueno"), Qt::EditRole));
  EXPECT_FALSE(m.setData(m.index(1, 0), QStringLiteral("malo"), Qt::EditRole));
  EXPECT_EQ(c->Texto(0, 0), QStringLiteral("bueno"));
  EXPECT_EQ(c->Texto(1, 0), QStringLiteral("f1"));
  EXPECT_EQ(cambios, 1);
  EXPECT_EQ(m.data(m.index(0, 2), Qt::CheckStateRole).toInt(), Qt::Checked);
  m.setData(m.index(0, 2), Qt::Unchecked, Qt::CheckStateRole);
  EXPECT_EQ(c->Texto(0, 2), QStringLiteral("0"));
  EXPECT_TRUE(m.flags(m.index(0, 2)) & Qt::ItemIsUserCheckable);
}

// A check box toggles only when the protect query, the same as before an edit, lets it;
// nothing is asked to accept it otherwise and the cell keeps its mark.
TEST(Cuadricula, MarcaProtegidaPorLaConsultaAntesDeEditar) {
  std::unique_ptr<plataforma::Cuadricula> c(CuadriculaDe(2));
  c->FijeEditable(true);
  c->FijeColumnaMarca(2, true);
  std::vector<std::pair<int, int>> consultas;
  int porAceptar = 0;
  QObject::connect(c.get(), &plataforma::Cuadricula::AntesDeEditar, [&](int fila, int columna, bool& impedir) {
    consultas.emplace_back(fila, columna);
    impedir = fila == 1;
  });
  QObject::connect(c.get(), &plataforma::Cuadricula::CeldaPorAceptar,
                   [&](int, int, const QString&, bool&) { ++porAceptar; });
  auto& m = c->Modelo();
  EXPECT_TRUE(m.setData(m.index(0, 2), Qt::Unchecked, Qt::CheckStateRole));
  EXPECT_FALSE(m.setData(m.index(1, 2), Qt::Unchecked, Qt::CheckStateRole));
  EXPECT_EQ(c->Texto(0, 2), QStringLiteral("0"));
  EXPECT_EQ(c->Texto(1, 2), QStringLiteral("1"));
  EXPECT_EQ(consultas, (std::vector<std::pair<int, int>>{{0, 2}, {1, 2}}));
  EXPECT_EQ(porAceptar, 1);
}

TEST(Cuadricula, OrdenYColores) {
  std::unique_ptr<plataforma::Cuadricula> c(CuadriculaDe(0, 2));
  for (const char* v : {"b", "c", "a"}) c->AgregueFila({QString::fromLatin1(v), QString()});
  const auto idA = c->IdentidadFila(2);
  c->Ordene(0, true);
  EXPECT_EQ(c->Texto(0, 0), QStringLiteral("a"));
  EXPECT_EQ(c->FilaDeIdentidad(idA), 0);
  c->Ordene(0, false);
  EXPECT_EQ(c->Texto(0, 0), QStringLiteral("c"));
  c->FijeColorFila(1, Qt::yellow, Qt::red);
  auto& m = c->Modelo();
  EXPECT_EQ(m.data(m.index(1, 1), Qt::BackgroundRole).value<QColor>(), QColor(Qt::yellow));
  EXPECT_FALSE(m.data(m.index(0, 1), Qt::BackgroundRole).isValid());
  c->FijeTituloColumna(1, QStringLiteral("Nombre"));
  EXPECT_EQ(m.headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Nombre"));
}

TEST(Cuadricula, FormatoYAlineacionSoloAlDibujar) {
  std::unique_ptr<Cuadricula> c(CuadriculaDe(2));
  c->FijeFormatoColumna(1, Corchetes());
  c->FijeAlineacionColumna(1, Qt::AlignRight | Qt::AlignVCenter);
  auto& m = c->Modelo();
  EXPECT_EQ(m.data(m.index(0, 1), Qt::DisplayRole).toString(), QStringLiteral("[b0]"));
  EXPECT_EQ(m.data(m.index(0, 1), Qt::EditRole).toString(), QStringLiteral("b0"));
  EXPECT_EQ(c->Texto(0, 1), QStringLiteral("b0"));  // readers get the stored text
  EXPECT_EQ(m.data(m.index(0, 0), Qt::DisplayRole).toString(), QStringLiteral("f0"));
  EXPECT_EQ(m.data(m.index(0, 1), Qt::TextAlignmentRole).value<Qt::Alignment>(),
            Qt::AlignRight | Qt::AlignVCenter);
  EXPECT_EQ(m.data(m.index(0, 0), Qt::TextAlignmentRole).value<Qt::Alignment>(),
            Qt::AlignLeft | Qt::AlignVCenter);
  // Column settings outlive the rows and a change of the column count.
  c->Limpie();
  c->FijeColumnas(1);
  c->FijeColumnas(3);
  c->AgregueFila({QStringLiteral("x"), QStringLiteral("é ñ")});
  EXPECT_EQ(m.data(m.index(0, 1), Qt::DisplayRole).toString(), QStringLiteral("[é ñ]"));
  EXPECT_EQ(c->Texto(0, 1), QStringLiteral("é ñ"));
}

// A number format sits its column on the right unless the form chose an alignment; a format that
// is no number leaves it on the left.
TEST(Cuadricula, NumerosALaDerechaSalvoAlineacionFijada) {
  std::unique_ptr<Cuadricula> c(CuadriculaDe(1));
  FormatoVisual numero = Corchetes();
  numero.numerico = true;
  c->FijeFormatoColumna(0, numero);
  c->FijeFormatoColumna(1, Corchetes());
  c->FijeFormatoColumna(2, numero);
  c->FijeAlineacionColumna(2, Qt::AlignHCenter | Qt::AlignVCenter);
  auto& m = c->Modelo();
  const auto alineacion = [&m](int columna) { return m.data(m.index(0, columna), Qt::TextAlignmentRole).value<Qt::Alignment>(); };
  EXPECT_EQ(alineacion(0), Qt::AlignRight | Qt::AlignVCenter);
  EXPECT_EQ(alineacion(1), Qt::AlignLeft | Qt::AlignVCenter);
  EXPECT_EQ(alineacion(2), Qt::AlignHCenter | Qt::AlignVCenter);
}

// An amount column opens wide enough for the largest amount it holds, whatever its rows, and so
// does an amount box; a column or box of text keeps its own width.
TEST(Cuadricula, UnMontoMayorCabeEnSuColumnaYEnSuCaja) {
  FormatoVisual numero;
  numero.muestre = [](const QString& t) { return QStringLiteral("$") + t; };
  numero.numerico = true;
  FormatoVisual texto = numero;
  texto.numerico = false;
  std::unique_ptr<Cuadricula> c(CuadriculaDe(1, 2));
  c->FijeFormatoColumna(0, numero);
  c->FijeFormatoColumna(1, texto);
  c->Limpie();
  c->AgregueFila({QStringLiteral("1.00"), QStringLiteral("1.00")});
  const int mayor = c->fontMetrics().horizontalAdvance(QStringLiteral("$-12345678901234.56"));
  EXPECT_GE(c->columnWidth(0), mayor);
  EXPECT_LT(c->columnWidth(1), mayor);
  CajaMascara monto, otra;
  monto.FijeFormato(numero);
  otra.FijeFormato(texto);
  EXPECT_GE(monto.minimumWidth(), monto.fontMetrics().horizontalAdvance(QStringLiteral("$-12345678901234.56")));
  EXPECT_EQ(otra.minimumWidth(), 0);
}

// The width that shows every visible column: their widths, the row headers, frame and scroll bar.
TEST(Cuadricula, AnchoQueMuestraTodasLasColumnas) {
  std::unique_ptr<Cuadricula> c(CuadriculaDe(1, 4));
  c->FijeAnchoColumna(0, 120), c->FijeAnchoColumna(1, 80), c->FijeAnchoColumna(2, 300), c->FijeAnchoColumna(3, 50);
  c->FijeColumnaOculta(2, true);
  const int marco = 2 * c->frameWidth() + c->verticalScrollBar()->sizeHint().width();
  EXPECT_EQ(c->AnchoDeColumnas(), marco + c->verticalHeader()->sizeHint().width() + 250);
  c->verticalHeader()->hide();
  EXPECT_EQ(c->AnchoDeColumnas(), marco + 250);
  c->MuestreTodasLasColumnas();
  c->show();
  QApplication::processEvents();
  for (int columna : {0, 1, 3}) {
    EXPECT_GE(c->columnViewportPosition(columna), 0);
    EXPECT_LE(c->columnViewportPosition(columna) + c->columnWidth(columna), c->viewport()->width()) << columna;
  }
}

TEST(Cuadricula, AnchosTitulosYOcultasSobrevivenAlRelleno) {
  std::unique_ptr<Cuadricula> c(CuadriculaDe(3));
  c->FijeAnchoColumna(0, 123);
  c->FijeColumnaOculta(1, true);
  c->FijeTituloColumna(2, QStringLiteral("Valor transado"), QStringLiteral("operación a plazo"));
  c->Limpie();
  c->FijeColumnas(3);
  c->AgregueFila({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
  EXPECT_EQ(c->columnWidth(0), 123);
  EXPECT_TRUE(c->isColumnHidden(1));
  EXPECT_EQ(c->Modelo().headerData(2, Qt::Horizontal, Qt::DisplayRole).toString(),
            QStringLiteral("Valor transado\noperación a plazo"));
}

// A column opens as wide as its heading and the texts of the first rows as shown need, up to a
// bound; a width the form gave is a floor, a column closed with width 0 stays closed, rows past
// the first hundred widen nothing; the grid asks for the room of all its open columns.
TEST(Cuadricula, ColumnasAbrenConSuTituloYSusPrimerasFilas) {
  Cuadricula c;
  c.FijeColumnas(5);
  const QString titulo = QStringLiteral("Descripción del instrumento financiero");
  c.FijeTituloColumna(0, titulo);
  c.FijeFormatoColumna(1, Corchetes());
  c.FijeAnchoColumna(2, 0);
  c.FijeAnchoColumna(3, 300);
  const QFontMetrics letra(c.font());
  EXPECT_GT(c.columnWidth(0), letra.horizontalAdvance(titulo));
  const QString isin = QStringLiteral("CR0BCCEN0000123456");
  c.AgregueFila({"a", isin, "x", "y", QString(1000, QLatin1Char('m'))});
  EXPECT_GT(c.columnWidth(1), letra.horizontalAdvance("[" + isin + "]"));
  EXPECT_EQ(c.columnWidth(2), 0);
  EXPECT_EQ(c.columnWidth(3), 300);
  EXPECT_EQ(c.columnWidth(4), 400);
  const int antes = c.columnWidth(1);
  std::vector<plataforma::ModeloCuadricula::Fila> filas(150, {"a", "b"});
  filas.back()[1] = std::string(60, 'W');
  c.AgregueFilas(std::move(filas));
  EXPECT_EQ(c.columnWidth(1), antes);
  EXPECT_GE(static_cast<QWidget&>(c).sizeHint().width(),
            c.horizontalHeader()->length() + c.verticalHeader()->sizeHint().width());
}

// The next page of an opening keeps the widths its first rows gave: a wider text on it widens
// nothing, nor a row added on it; the next opening measures its rows again. A text repeated
// among the rows measured counts as wide as it is.
TEST(Cuadricula, PaginaConservaLosAnchosDeLaApertura) {
  Cuadricula c;
  c.FijeColumnas(2);
  c.AgregueFilas({{"a", "b"}, {"a", "bbbb"}, {"a", "bbbb"}});
  const int primera = c.columnWidth(1);
  const QFontMetrics letra(c.font());
  EXPECT_GT(primera, letra.horizontalAdvance(QStringLiteral("bbbb")));
  const std::string ancho(20, 'W');
  c.LimpiePagina();
  c.AgregueFilas({{"a", ancho}});
  c.AgregueFila({QStringLiteral("a"), QString::fromStdString(ancho + ancho)});
  EXPECT_EQ(c.columnWidth(1), primera);
  EXPECT_EQ(c.CantidadFilas(), 2);
  c.Limpie();
  c.AgregueFilas({{"a", ancho}});
  EXPECT_GT(c.columnWidth(1), letra.horizontalAdvance(QString::fromStdString(ancho)));
  EXPECT_GT(c.columnWidth(1), primera);
}

// A width given after the heading and the rows is a floor too: the heading of two lines and
// the rows already in stay whole, a column closed with width 0 stays closed.
TEST(Cuadricula, AnchoDadoTrasElTituloNoLoCorta) {
  Cuadricula c;
  c.FijeColumnas(3);
  c.FijeTituloColumna(0, QStringLiteral("Valor transado"), QStringLiteral("operación a plazo"));
  c.FijeTituloColumna(1, QStringLiteral("Custodia"));
  c.AgregueFila({"1", QStringLiteral("INSTITUCIÓN CUSTODIA DE VALORES"), "x"});
  c.FijeAnchoColumna(0, 20);
  c.FijeAnchoColumna(1, 20);
  c.FijeAnchoColumna(2, 0);
  const QFontMetrics letra(c.font());
  EXPECT_GT(c.columnWidth(0), letra.horizontalAdvance(QStringLiteral("operación a plazo")));
  EXPECT_GT(c.columnWidth(1), letra.horizontalAdvance(QStringLiteral("INSTITUCIÓN CUSTODIA DE VALORES")));
  EXPECT_EQ(c.columnWidth(2), 0);
}

TEST(Cuadricula, TituloDeDosLineasYSuLetra) {
  Cuadricula una, dos;
  for (Cuadricula* c : {&una, &dos}) c->FijeColumnas(2);
  una.FijeTituloColumna(0, QStringLiteral("Saldo"));
  dos.FijeTituloColumna(0, QStringLiteral("Saldo"), QStringLiteral("valor facial"));
  EXPECT_GT(dos.horizontalHeader()->sizeHint().height(), una.horizontalHeader()->sizeHint().height());
  QFont letra(QStringLiteral("Sans"), 9);
  letra.setBold(true);
  letra.setItalic(true);
  dos.FijeLetraTitulo(1, letra);
  const QFont leida = dos.Modelo().headerData(1, Qt::Horizontal, Qt::FontRole).value<QFont>();
  EXPECT_TRUE(leida.bold());
  EXPECT_TRUE(leida.italic());
  EXPECT_FALSE(dos.Modelo().headerData(0, Qt::Horizontal, Qt::FontRole).isValid());
}

TEST(Cuadricula, OrdenPorVariasColumnasConLaClaveDelFormato) {
  std::unique_ptr<Cuadricula> c(CuadriculaDe(0, 2));
  // Column 1 sorts by length through its format, not as text.
  for (const char* f : {"b|xx", "a|x", "b|x", "a|xxx", "a|xx"}) {
    const QStringList celdas = QString::fromLatin1(f).split(QLatin1Char('|'));
    c->AgregueFila(celdas);
  }
  c->FijeFormatoColumna(1, Corchetes());
  const auto orden = [&] {
    QStringList filas;
    for (int f = 0; f < c->CantidadFilas(); ++f) filas << c->Texto(f, 0) + c->Texto(f, 1);
    return filas.join(QLatin1Char(' '));
  };
  c->Ordene({{0, true}, {1, false}});
  EXPECT_EQ(orden(), QStringLiteral("axxx axx ax bxx bx"));
  c->Ordene({{1, true}, {0, false}});
  EXPECT_EQ(orden(), QStringLiteral("bx ax bxx axx axxx"));
  c->Ordene({{7, true}});  // a column that is not there changes nothing
  EXPECT_EQ(orden(), QStringLiteral("bx ax bxx axx axxx"));
}

TEST(Cuadricula, DeseleccionDeUnaFilaYSiguienteSeleccionada) {
  std::unique_ptr<Cuadricula> c(CuadriculaDe(6));
  c->SeleccioneFilas(1, 4);
  c->DeseleccioneFilas(2, 2);
  EXPECT_EQ(c->FilasSeleccionadas(), (std::vector<int>{1, 3, 4}));
  const std::vector<std::pair<int, int>> casos = {{-1, 1}, {1, 3}, {2, 3}, {4, -1}};
  for (const auto& [despues, esperada] : casos)
    EXPECT_EQ(c->SiguienteSeleccionada(despues), esperada) << despues;
}

TEST(Cuadricula, LineasAgregadasYBorradoQueSePuedeRechazar) {
  std::unique_ptr<Cuadricula> c(CuadriculaDe(2));
  std::vector<int> agregadas;
  QObject::connect(c.get(), &Cuadricula::LineaAgregada, [&](int f) {
    agregadas.push_back(f);
    c->FijeTexto(f, 0, QStringLiteral("nueva"));
  });
  QObject::connect(c.get(), &Cuadricula::AntesDeBorrarLinea,
                   [&](int f, bool& rechazar) { rechazar = c->Texto(f, 0) == QStringLiteral("f0"); });
  EXPECT_EQ(c->AgregueLinea(1), 1);
  EXPECT_EQ(c->AgregueLinea(), 3);
  EXPECT_EQ(agregadas, (std::vector<int>{1, 3}));
  EXPECT_EQ(c->Texto(1, 0), QStringLiteral("nueva"));
  EXPECT_EQ(c->Texto(1, 1), QString());
  c->AgregueFila({QStringLiteral("del programa")});  // rows the program adds raise nothing
  EXPECT_EQ(agregadas.size(), 2u);
  EXPECT_FALSE(c->BorreLinea(0));
  EXPECT_TRUE(c->BorreLinea(1));
  EXPECT_EQ(c->CantidadFilas(), 4);
  EXPECT_EQ(c->Texto(1, 0), QStringLiteral("f1"));

  // The user's keys go through the same events, once the form allows them.
  c->FijeFilaActual(0);
  QTest::keyClick(c.get(), Qt::Key_Delete);
  QTest::keyClick(c.get(), Qt::Key_Insert);
  EXPECT_EQ(c->CantidadFilas(), 4);
  c->FijeLineasDelUsuario(true);
  QTest::keyClick(c.get(), Qt::Key_Delete);  // row 0 is refused
  QTest::keyClick(c.get(), Qt::Key_Insert);
  EXPECT_EQ(c->CantidadFilas(), 5);
  EXPECT_EQ(agregadas.back(), 4);
  EXPECT_EQ(c->FilaActual(), 4);
  QTest::keyClick(c.get(), Qt::Key_Delete);
  EXPECT_EQ(c->CantidadFilas(), 4);
  EXPECT_EQ(c->Texto(0, 0), QStringLiteral("f0"));
}

TEST(Cuadricula, FiltroDeTeclasConElEditorCerradoOAbierto) {
  Cuadricula c;
  c.FijeColumnas(2);
  c.AgregueFila({QStringLiteral("x"), QStringLiteral("y")});
  c.FijeEditable(true);
  c.resize(300, 200);
  c.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&c));
  c.setFocus();
  c.FijeFilaActual(0, 1);
  std::vector<std::tuple<int, int, int>> vistas;
  QObject::connect(&c, &Cuadricula::TeclaCelda, [&](int f, int col, int& k) {
    vistas.emplace_back(f, col, k);
    if (k == ',') k = 0;
    else if (k >= 'a' && k <= 'z') k -= 32;
  });
  QTest::keyClick(&c, ',');  // dropped: no editor opens
  EXPECT_FALSE(c.EnEdicion());
  QTest::keyClick(&c, 'a');  // opens the editor with the replaced key
  ASSERT_TRUE(c.EnEdicion());
  QWidget* editor = QApplication::focusWidget();
  ASSERT_NE(editor, nullptr);
  QTest::keyClicks(editor, "b,c");
  EXPECT_EQ(c.TextoEnEdicion(), QStringLiteral("ABC"));
  const std::vector<std::tuple<int, int, int>> esperadas = {
      {0, 1, ','}, {0, 1, 'a'}, {0, 1, 'b'}, {0, 1, ','}, {0, 1, 'c'}};
  EXPECT_EQ(vistas, esperadas);  // each key seen once, also the one that opened the editor
  c.TermineEdicion();
  EXPECT_EQ(c.Texto(0, 1), QStringLiteral("ABC"));
}

QStringList gAvisosQt;
void RecojaAviso(QtMsgType, const QMessageLogContext&, const QString& texto) { gAvisosQt << texto; }

// Two cells edited and finished within one handler: the first editor, closed but not yet
// deleted, is never handed to the view again; each cell keeps what was typed into it.
TEST(Cuadricula, TerminarEdicionSoloTocaElEditorAbierto) {
  Cuadricula c;
  c.FijeColumnas(2);
  c.AgregueFila({QString(), QString()});
  c.FijeEditable(true);
  c.show();
  gAvisosQt.clear();
  const QtMessageHandler previo = qInstallMessageHandler(RecojaAviso);
  for (int columna : {0, 1}) {
    c.ActiveCelda(0, columna);
    auto* editor = qobject_cast<QLineEdit*>(c.indexWidget(c.currentIndex()));
    ASSERT_NE(editor, nullptr);
    editor->setText(QStringLiteral("v%1").arg(columna));
    EXPECT_EQ(c.TextoEnEdicion(), QStringLiteral("v%1").arg(columna));
    c.TermineEdicion();
  }
  qInstallMessageHandler(previo);
  EXPECT_TRUE(gAvisosQt.isEmpty()) << gAvisosQt.join('\n').toStdString();
  EXPECT_FALSE(c.EnEdicion());
  EXPECT_EQ(c.Texto(0, 0), QStringLiteral("v0"));
  EXPECT_EQ(c.Texto(0, 1), QStringLiteral("v1"));
}

TEST(Cuadricula, ClicsDistinguenTituloDeFilaYFocoDesdeFuera) {
  QWidget ventana;
  auto* otra = new QLineEdit(&ventana);
  auto* c = new Cuadricula(&ventana);
  c->FijeColumnas(2);
  for (int f = 0; f < 3; ++f) c->AgregueFila({QString::number(f), QStringLiteral("b")});
  c->setGeometry(0, 30, 300, 200);
  c->FijeEditable(true);
  ventana.resize(300, 240);
  ventana.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&ventana));
  std::vector<std::tuple<ZonaCuadricula, int, int>> clics, dobles;
  QObject::connect(c, &Cuadricula::ClicEn, [&](ZonaCuadricula z, int f, int col) { clics.emplace_back(z, f, col); });
  QObject::connect(c, &Cuadricula::DobleClicEn, [&](ZonaCuadricula z, int f, int col) { dobles.emplace_back(z, f, col); });
  int enfocada = 0;
  QObject::connect(c, &Cuadricula::Enfocada, [&] { ++enfocada; });

  otra->setFocus();
  const QPoint titulo(c->horizontalHeader()->sectionViewportPosition(1) + 5, 5);
  QTest::mouseClick(c->horizontalHeader()->viewport(), Qt::LeftButton, {}, titulo);
  QTest::mouseDClick(c->horizontalHeader()->viewport(), Qt::LeftButton, {}, titulo);
  const QPoint celda = c->visualRect(c->Modelo().index(2, 0)).center();
  QTest::mouseClick(c->viewport(), Qt::LeftButton, {}, celda);
  EXPECT_EQ(clics.front(), std::make_tuple(kZonaTitulo, -1, 1));
  EXPECT_EQ(clics.back(), std::make_tuple(kZonaCelda, 2, 0));
  ASSERT_EQ(dobles.size(), 1u);
  EXPECT_EQ(dobles[0], std::make_tuple(kZonaTitulo, -1, 1));

  // The focus comes to the grid once from outside; an editor closing gives it back silently.
  c->setFocus();
  EXPECT_EQ(enfocada, 1);
  QTest::keyClick(c, Qt::Key_F2);
  ASSERT_TRUE(c->EnEdicion());
  c->TermineEdicion();
  c->setFocus();
  EXPECT_EQ(enfocada, 1);
  otra->setFocus();
  c->setFocus();
  EXPECT_EQ(enfocada, 2);
}

TEST(Cuadricula, MuestraUnaCeldaLejana) {
  Cuadricula c;
  c.FijeColumnas(2);
  for (int f = 0; f < 500; ++f) c.AgregueFila({QString::number(f), QStringLiteral("b")});
  c.resize(200, 150);
  c.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&c));
  EXPECT_FALSE(c.viewport()->rect().intersects(c.visualRect(c.Modelo().index(400, 0))));
  c.MuestreCelda(400, 0);
  EXPECT_TRUE(c.viewport()->rect().contains(c.visualRect(c.Modelo().index(400, 0))));
}

// The program making a row current, shown or before the grid shows, brings the row into view and
// keeps the columns where they were: the first ones after a fill, else where the user scrolled
// them. The user's own move to a far cell, and a cell opened for typing, scroll sideways.
TEST(Cuadricula, LaFilaDelProgramaNoCorreLasColumnas) {
  QTabWidget pestanas;
  auto* primera = new QWidget;
  Cuadricula* c = CuadriculaDe(0, 12);
  for (int f = 0; f < 60; ++f) {
    QStringList fila;
    for (int k = 0; k < 12; ++k) fila << QStringLiteral("columna ancha %1-%2").arg(f).arg(k);
    c->AgregueFila(fila);
  }
  pestanas.addTab(primera, QStringLiteral("uno"));
  pestanas.addTab(c, QStringLiteral("dos"));
  pestanas.resize(300, 200);
  pestanas.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&pestanas));
  QScrollBar* lado = c->horizontalScrollBar();
  c->FijeFilaActual(0, 10);  // while its page is hidden
  pestanas.setCurrentIndex(1);
  QApplication::processEvents();
  EXPECT_EQ(lado->value(), 0);
  c->FijeFilaActual(50, 11);
  EXPECT_EQ(lado->value(), 0);
  EXPECT_TRUE(c->viewport()->rect().intersects(c->visualRect(c->Modelo().index(50, 0))));
  lado->setValue(3);
  c->FijeFilaActual(5, 11);
  EXPECT_EQ(lado->value(), 3);
  lado->setValue(0);
  c->setFocus();
  c->FijeFilaActual(5, 0);
  QTest::keyClick(c, Qt::Key_End);
  EXPECT_GT(lado->value(), 0);
  lado->setValue(0);
  c->FijeEditable(true);
  c->ActiveCelda(6, 11);
  EXPECT_TRUE(c->viewport()->rect().contains(c->visualRect(c->Modelo().index(6, 11)).topLeft()));
}

// Leaving a cell: the handler sees the cell left as the current one, with what was typed in
// it, and may pick the next cell; the program's own moves leave nothing and only change rows.
TEST(Cuadricula, SalidaDeCeldaAntesDelMovimientoYCambiosDeFila) {
  std::unique_ptr<Cuadricula> c(CuadriculaDe(3));
  c->FijeEditable(true);
  c->resize(300, 200);
  c->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(c.get()));
  c->setFocus();
  c->FijeFilaActual(0, 0);
  std::vector<std::tuple<int, int, int, QString>> salidas;  // event row, current row and column, cell text
  int sinFila = 0;
  QObject::connect(c.get(), &Cuadricula::SalidaCelda, [&](int fila) {
    salidas.emplace_back(fila, c->FilaActual(), c->ColumnaActual(), c->Texto(fila, c->ColumnaActual()));
    if (c->ColumnaActual() == 0) c->FijeFilaActual(fila, 2);
  });
  QObject::connect(c.get(), &Cuadricula::SalidaCeldaActual, [&] { ++sinFila; });
  std::vector<std::tuple<int, int, bool>> filas;  // from, to, moved by the user
  int cambiadas = 0;
  QObject::connect(c.get(), &Cuadricula::CambioDeFila,
                   [&](int a, int n) { filas.emplace_back(a, n, c->MovidaDelUsuario()); });
  QObject::connect(c.get(), &Cuadricula::FilaCambiada, [&] { ++cambiadas; });

  QTest::keyClick(c.get(), Qt::Key_Right);  // the handler sends it on to column 2
  EXPECT_EQ(std::make_pair(c->FilaActual(), c->ColumnaActual()), std::make_pair(0, 2));
  QTest::keyClick(c.get(), Qt::Key_Down);  // no choice: the user's move goes on
  EXPECT_EQ(std::make_pair(c->FilaActual(), c->ColumnaActual()), std::make_pair(1, 2));
  c->ActiveCelda(1, 1);
  ASSERT_TRUE(c->EnEdicion());
  QWidget* editor = QApplication::focusWidget();
  ASSERT_NE(editor, nullptr);
  QTest::keyClicks(editor, "zz");
  QTest::keyClick(editor, Qt::Key_Tab);
  EXPECT_EQ(std::make_pair(c->FilaActual(), c->ColumnaActual()), std::make_pair(1, 2));
  c->FijeFilaActual(2, 0);

  const std::vector<std::tuple<int, int, int, QString>> esperadas = {
      {0, 0, 0, "f0"}, {0, 0, 2, "1"}, {1, 1, 1, "zz"}};
  EXPECT_EQ(salidas, esperadas);
  EXPECT_EQ(sinFila, 3);
  EXPECT_EQ(filas, (std::vector<std::tuple<int, int, bool>>{{0, 1, true}, {1, 2, false}}));
  EXPECT_EQ(cambiadas, 2);
}

// A grid nobody asks about leaving a cell still tells the user's clicks and keys from the
// program's moves, so that a screen can follow the row the user picks.
TEST(Cuadricula, ClicYTeclasSonMovidasDelUsuarioSinSalidaDeCelda) {
  std::unique_ptr<Cuadricula> c(CuadriculaDe(4));
  c->FijeLineasDelUsuario(true);
  c->resize(300, 200);
  c->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(c.get()));
  c->setFocus();
  std::vector<std::tuple<int, int, bool>> filas;  // from, to, moved by the user
  QObject::connect(c.get(), &Cuadricula::CambioDeFila,
                   [&](int a, int n) { filas.emplace_back(a, n, c->MovidaDelUsuario()); });
  const auto centro = [&](int fila) { return c->visualRect(c->Modelo().index(fila, 1)).center(); };
  QTest::mouseClick(c->viewport(), Qt::LeftButton, Qt::NoModifier, centro(2));
  QTest::keyClick(c.get(), Qt::Key_Up);
  c->FijeFilaActual(3);
  QTest::keyClick(c.get(), Qt::Key_Insert);  // the line the key adds is made current by the program
  QTest::mouseDClick(c->viewport(), Qt::LeftButton, Qt::NoModifier, centro(0));
  const std::vector<std::tuple<int, int, bool>> esperadas = {
      {0, 2, true}, {2, 1, true}, {1, 3, false}, {3, 4, false}, {4, 0, true}};  // the focus made row 0 current
  EXPECT_EQ(filas, esperadas);
}

// A click on the row already current is the user's choice of it again: the row comes once more,
// from itself to itself, whichever of its cells was clicked; a move of the program to the
// current row and a click on a heading send nothing.
TEST(Cuadricula, ClicEnLaFilaActualLaEscogeDeNuevo) {
  std::unique_ptr<Cuadricula> c(CuadriculaDe(3));
  c->resize(300, 200);
  c->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(c.get()));
  c->FijeFilaActual(0, 0);
  std::vector<std::tuple<int, int, bool>> filas;  // from, to, chosen by the user
  int cambiadas = 0;
  QObject::connect(c.get(), &Cuadricula::CambioDeFila,
                   [&](int a, int n) { filas.emplace_back(a, n, c->MovidaDelUsuario()); });
  QObject::connect(c.get(), &Cuadricula::FilaCambiada, [&] { ++cambiadas; });
  const auto clic = [&](int fila, int columna) {
    QTest::mouseClick(c->viewport(), Qt::LeftButton, Qt::NoModifier,
                      c->visualRect(c->Modelo().index(fila, columna)).center());
  };
  clic(0, 0);
  clic(1, 1);
  clic(1, 1);
  clic(1, 2);
  c->FijeFilaActual(1, 0);
  QTest::mouseClick(c->horizontalHeader()->viewport(), Qt::LeftButton, Qt::NoModifier,
                    QPoint(c->horizontalHeader()->sectionViewportPosition(1) + 5, 5));
  c->FijeFilaActual(2, 0);
  const std::vector<std::tuple<int, int, bool>> esperadas = {
      {0, 0, true}, {0, 1, true}, {1, 1, true}, {1, 1, true}, {1, 2, false}};
  EXPECT_EQ(filas, esperadas);
  EXPECT_EQ(cambiadas, 5);
  EXPECT_FALSE(c->MovidaDelUsuario());
}

TEST(Cuadricula, FilaActualMasAllaDeLaUltimaEsLaUltima) {
  std::unique_ptr<Cuadricula> c(CuadriculaDe(3));
  c->FijeFilaActual(7, 1);
  EXPECT_EQ(std::make_pair(c->FilaActual(), c->ColumnaActual()), std::make_pair(2, 1));
  c->FijeFilaActual(-1);
  EXPECT_EQ(c->FilaActual(), -1);
  c->Limpie();
  c->FijeFilaActual(1, 0);
  EXPECT_EQ(c->FilaActual(), -1);
}

// A column with a list of choices edits through a drop-down: choosing an item writes it through
// the same acceptance and change events as typing; the drop-down opens on the cell's text.
TEST(Cuadricula, CeldaConListaDeOpciones) {
  Cuadricula c;
  c.FijeColumnas(2);
  c.AgregueFila({QStringLiteral("a"), QStringLiteral("2- dos")});
  c.FijeEditable(true);
  c.FijeListaColumna(1, {QStringLiteral("1- uno"), QStringLiteral("2- dos"), QStringLiteral("3- tres")});
  std::vector<std::pair<int, int>> cambios;
  QObject::connect(&c, &Cuadricula::CeldaCambio, [&](int f, int col) { cambios.push_back({f, col}); });
  c.show();
  c.ActiveCelda(0, 1);
  auto* lista = qobject_cast<QComboBox*>(c.indexWidget(c.currentIndex()));
  ASSERT_NE(lista, nullptr);
  EXPECT_EQ(lista->count(), 3);
  EXPECT_EQ(lista->currentText(), QStringLiteral("2- dos"));
  lista->setCurrentIndex(2);
  emit lista->activated(2);
  EXPECT_EQ(c.Texto(0, 1), QStringLiteral("3- tres"));
  EXPECT_EQ(cambios, (std::vector<std::pair<int, int>>{{0, 1}}));
  c.ActiveCelda(0, 0);  // a column without a list keeps its text editor
  EXPECT_NE(qobject_cast<QLineEdit*>(c.indexWidget(c.currentIndex())), nullptr);
}

// A picture cell shows its picture, is told apart from text cells, follows its row when rows
// before it go, and goes with its row or with the grid's emptying.
TEST(Cuadricula, CeldaConImagenSigueASuFila) {
  std::unique_ptr<Cuadricula> c(CuadriculaDe(3));
  QPixmap punto(4, 4);
  punto.fill(Qt::black);
  c->FijeImagenCelda(1, 0, QIcon(punto));
  EXPECT_TRUE(c->EsCeldaImagen(1, 0));
  EXPECT_FALSE(c->EsCeldaImagen(1, 1));
  EXPECT_FALSE(c->EsCeldaImagen(0, 0));
  EXPECT_FALSE(c->Modelo().data(c->Modelo().index(1, 0), Qt::DecorationRole).isNull());
  c->ElimineFila(0);
  EXPECT_TRUE(c->EsCeldaImagen(0, 0));
  EXPECT_FALSE(c->EsCeldaImagen(1, 0));
  c->ElimineFila(0);
  EXPECT_FALSE(c->EsCeldaImagen(0, 0));
  c->FijeImagenCelda(0, 2, QIcon(punto));
  c->Limpie();
  c->AgregueFila({QStringLiteral("x")});
  EXPECT_FALSE(c->EsCeldaImagen(0, 2));
}

}  // namespace cuadricula_test_cpp

namespace cuadricula_test_cpp {

// A screen's rules on a grid, as the distribution grids have them: Enter on the first column
// goes to the second; a value the screen refuses is told in a box, emptied and its cell chosen
// again.
struct PantallaConRechazo {
  explicit PantallaConRechazo(Cuadricula& g) : grilla(g) {
    QObject::connect(&g, &Cuadricula::TeclaCelda, [this](int f, int c, int& tecla) {
      if (tecla != 13 || c != 0) return;
      tecla = 0;
      grilla.FijeFilaActual(f, 1);
    });
    QObject::connect(&g, &Cuadricula::CeldaCambio, [this](int f, int c) {
      if (c != 0 || grilla.Texto(f, 0) != QLatin1String("999")) return;
      plataforma::MsgBox(QStringLiteral("Cuenta digitada no existe o se encuentra inactiva"));
      grilla.FijeTexto(f, 0, QString());
      grilla.FijeFilaActual(f, 0);
    });
  }
  Cuadricula& grilla;
};

// However the user leaves the edited cell (Enter that the screen turns into a move, Tab, a click
// on another cell) and however the real box is closed (Enter, Escape, Tab, a click), the grid
// lives, holds the refused cell emptied and no view is handed an editor it no longer holds.
TEST(Cuadricula, CajaMientrasSeEditaUnaCelda) {
  using Cierre = pruebas::MensajesGuionados::Cierre;
  enum class Salida { Enter, Tab, Clic };
  for (Salida salida : {Salida::Enter, Salida::Tab, Salida::Clic})
    for (Cierre cierre : {Cierre::Enter, Cierre::Escape, Cierre::Tab, Cierre::Clic}) {
      SCOPED_TRACE(std::to_string(static_cast<int>(salida)) + "/" + std::to_string(static_cast<int>(cierre)));
      pruebas::MensajesGuionados mensajes;
      mensajes.cierre = cierre;
      std::unique_ptr<Cuadricula> g(CuadriculaDe(2, 2));
      g->FijeEditable(true);
      PantallaConRechazo pantalla(*g);
      pruebas::ActiveVentana(*g);
      const pruebas::AvisosQt avisos;
      pruebas::ClicEnCelda(*g, 0, 0);
      pruebas::Teclee(QStringLiteral("999"));
      if (salida == Salida::Clic)
        pruebas::ClicEnCelda(*g, 1, 1);
      else
        pruebas::Pulse(salida == Salida::Enter ? Qt::Key_Return : Qt::Key_Tab);
      QApplication::processEvents();
      ASSERT_EQ(mensajes.Cajas().size(), 1u);
      EXPECT_FALSE(avisos.textos.join('\n').contains("does not belong to this view"));
      EXPECT_EQ(g->FilaActual(), 0);
      EXPECT_EQ(g->ColumnaActual(), 0);
      EXPECT_EQ(g->Texto(0, 0), QString());
      EXPECT_EQ(g->Texto(1, 1), QStringLiteral("b1"));
    }
}

}  // namespace cuadricula_test_cpp

namespace cuadricula_test_cpp {

// A value the screen takes and then shows by filling its rows again from its own record (as the
// position sale does), the edited cell left by Enter, Tab or a click: the grid holds the cell it
// holds when the rows stay, shows the value, and no view is handed an editor it no longer holds.
TEST(Cuadricula, FilasRehechasAlEscribirUnaCelda) {
  enum class Salida { Enter, Tab, Clic };
  const auto deje = [](bool rehace, Salida salida) {
    std::unique_ptr<Cuadricula> g(CuadriculaDe(2, 2));
    g->FijeEditable(true);
    QObject::connect(g.get(), &Cuadricula::CeldaPorAceptar, [&g, rehace](int f, int c, const QString& texto, bool&) {
      if (!rehace) return;
      std::vector<QStringList> filas;
      for (int i = 0; i < g->CantidadFilas(); ++i) filas.push_back({g->Texto(i, 0), g->Texto(i, 1)});
      filas[static_cast<std::size_t>(f)][c] = texto;
      g->Limpie();
      for (const QStringList& fila : filas) g->AgregueFila(fila);
    });
    pruebas::ActiveVentana(*g);
    const pruebas::AvisosQt avisos;
    pruebas::ClicEnCelda(*g, 0, 0);
    pruebas::Teclee(QStringLiteral("7"));
    if (salida == Salida::Clic)
      pruebas::ClicEnCelda(*g, 1, 1);
    else
      pruebas::Pulse(salida == Salida::Enter ? Qt::Key_Return : Qt::Key_Tab);
    QApplication::processEvents();
    return std::make_tuple(g->FilaActual(), g->ColumnaActual(), g->Texto(0, 0),
                           avisos.textos.join('\n').contains("does not belong to this view"));
  };
  for (Salida salida : {Salida::Enter, Salida::Tab, Salida::Clic}) {
    SCOPED_TRACE(static_cast<int>(salida));
    const auto quedan = deje(false, salida);
    EXPECT_EQ(std::get<2>(quedan), QStringLiteral("7"));
    EXPECT_EQ(deje(true, salida), quedan);
  }
}

// A cell asked for past the last column is the last one, as a row past the last is the last row.
TEST(Cuadricula, ColumnaPasadaLaUltimaEsLaUltima) {
  std::unique_ptr<Cuadricula> g(CuadriculaDe(2, 3));
  g->FijeFilaActual(5, 7);
  EXPECT_EQ(g->FilaActual(), 1);
  EXPECT_EQ(g->ColumnaActual(), 2);
}

}  // namespace cuadricula_test_cpp
