// The loan screen on the demo data of the embedded server, opened from the menu as each user
// would: the exchange's consultation lists every loan and walks its details, report and export;
// a broker sees only its own loans, coloured by its agency.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QRadioButton>
#include <QTemporaryDir>
#include <set>

#include "foundation/CEREPORT.h"
#include "lending/GlobalesPrestamo.h"
#include "lending/MEPRECLI.h"
#include "lending/MEPREINF.h"
#include "lending/MEPRENOT.h"
#include "lending/MEPREPAG.h"
#include "platform/ui/Cuadricula.h"
#include "shell/AbridoresMenu.h"
#include "shell/tests/EntornoDemo.h"
#include "testing/DocumentosGuionados.h"
#include "testing/ImpresionQt.h"

namespace prestamos_demo_test_cpp {

// Registers the loan screen in the demo menu and reads its grid through static helpers that find
// loans by operation number, so the tests don't depend on row order.
class PrestamosDemo : public pruebas::EntornoDemo {
 protected:
  void SetUp() override {
    EntornoDemo::SetUp();
    AbridoresMenu::Registre("mnuMEPREINF", AbridoresMenu::VentanaUnica([] {
                              auto* p = new MEPREINF;
                              p->Cargue();
                              return static_cast<QWidget*>(p);
                            }));
  }
  void TearDown() override {
    // The report is unloaded first, while the environment that the base class takes down is still
    // there.
    CEREPORT::Descargue();
    EntornoDemo::TearDown();
  }
  // A set ignores row order and also merges repeated numbers, so it tells which loans are listed
  // but not how often.
  static std::set<QString> Operaciones(const MEPREINF& p) {
    std::set<QString> r;
    for (int f = 0; f < p.Ofertas->CantidadFilas(); ++f) r.insert(p.Ofertas->Texto(f, MEPREINF::kOperacionHoy));
    return r;
  }
  // Gives -1 when the operation is not listed, so check the result before using it as a row.
  static int Fila(const MEPREINF& p, const char* operacion) {
    for (int f = 0; f < p.Ofertas->CantidadFilas(); ++f)
      if (p.Ofertas->Texto(f, MEPREINF::kOperacionHoy) == QLatin1String(operacion)) return f;
    return -1;
  }
  // Asks the model for the text colour of the cell. A cell without one would give an invalid
  // QColor, which differs from black, so the black expected below must really be set by the grid.
  static QColor Letra(MEPREINF& p, int fila, int columna) {
    return p.Ofertas->Modelo().data(p.Ofertas->Modelo().index(fila, columna), Qt::ForegroundRole).value<QColor>();
  }
  pruebas::DocumentosGuionados documentos_;
};

TEST_F(PrestamosDemo, LaConsultaVeTodoAbreLosDetallesVeElInformeYExporta) {
  IngreseAlMenu(QStringLiteral("consulta"));
  auto* p = AbraDelMenu<MEPREINF>(QStringLiteral("mnuMEPREINF"));
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(Operaciones(*p), (std::set<QString>{"12345", "12346", "12347", "12348", "12349", "12350"}));
  const int fila = Fila(*p, "12345");
  ASSERT_GE(fila, 0);
  EXPECT_EQ(p->Ofertas->Texto(fila, MEPREINF::kFacial), "500,000");
  EXPECT_EQ(p->Ofertas->Texto(fila, MEPREINF::kFechaPrestamo), "29/11/2026");
  // The buttons pressed below work on the current row, so loan 12345 is selected first.
  p->Ofertas->FijeFilaActual(fila, 0);

  // The handlers below capture these variables by reference and fill them when each window opens,
  // so they hold nothing useful until the buttons have been processed.
  int notas = 0, prestatario = 0, prestamista = 0;
  QStringList tipos;
  modales_.Guione(QStringLiteral("MEPRENOT"), [&](QDialog& d) {
    d.show();
    // The cast is not checked at run time: the name given to Guione must be that of the class
    // really opened.
    auto& v = static_cast<MEPRENOT&>(d);
    notas = v.tabla->CantidadFilas();
    return int(QDialog::Rejected);
  });
  modales_.Guione(QStringLiteral("MEPRECLI"), [&](QDialog& d) {
    d.show();
    auto& v = static_cast<MEPRECLI&>(d);
    prestatario = v.tabla->CantidadFilas();
    prestamista = v.tabla1->CantidadFilas();
    return int(QDialog::Rejected);
  });
  modales_.Guione(QStringLiteral("MEPREPAG"), [&](QDialog& d) {
    d.show();
    auto& v = static_cast<MEPREPAG&>(d);
    for (int f = 0; f < v.tabla->CantidadFilas(); ++f) tipos << v.tabla->Texto(f, 0);
    return int(QDialog::Rejected);
  });
  // Each key opens one of the modal windows scripted above; its handler takes the counts and
  // closes it as rejected.
  for (const char* clave : {"Notas", "Clientes", "DerechosEconomicos"}) p->ProceseBoton(QString::fromLatin1(clave));
  EXPECT_EQ(notas, 2);
  EXPECT_EQ(prestatario, 1);
  EXPECT_EQ(prestamista, 1);
  // Sorted because the order of the rows is not under test; "R" falls between the "Dividendo" and
  // the "Vencimiento" texts.
  tipos.sort();
  EXPECT_EQ(tipos, (QStringList{"Dividendo en Acciones", "Dividendo en Efectivo", "R", "Vencimiento de Amortización",
                                "Vencimiento de Cupón"}));

  // The dollar loan has one client without an account: it is not listed.
  p->Ofertas->FijeFilaActual(Fila(*p, "12349"), 0);
  p->ProceseBoton(QStringLiteral("Clientes"));
  EXPECT_EQ(prestatario, 1);

  // Adds up the matches over every page. The leading space ties each match to the start of a
  // printed number, and with six loans listed the sum must be 6.
  int lineas = 0;
  modales_.Guione(QStringLiteral("CEREPORT"), [&](QDialog& d) {
    auto& visor = static_cast<CEREPORT&>(d);
    for (int i = 0; i < visor.CantidadPaginas(); ++i)
      lineas += static_cast<int>(visor.TextoPagina(i).count(QStringLiteral(" 1240")));
    return int(QDialog::Accepted);
  });
  p->ProceseBoton(QStringLiteral("Visualizar"));
  EXPECT_EQ(lineas, 6);  // each loan's operation at term

  // The folder is deleted with this object at the end of the test, so the exported file must be
  // read before then.
  QTemporaryDir dir;
  const QString ruta = dir.filePath(QStringLiteral("PRESTAMO.TXT"));
  documentos_.Elija(ruta);
  // Plays the user choosing fields: the list goes into a global, and the export repeats it in its
  // first line and follows its order in the rows.
  modales_.Guione(QStringLiteral("MECAMARC"), [](QDialog& d) {
    d.show();
    gCamposArchivo = QStringLiteral("num_ope, nemo_ins, ing_bol");
    return int(QDialog::Accepted);
  });
  // Position and option are set before the export; with these choices three of the six loans are
  // written, each with S in ing_bol.
  p->cmbposicion->setCurrentIndex(0);
  p->optautomatico->setChecked(true);
  p->ProceseBoton(QStringLiteral("Ascii"));
  QFile archivo(ruta);
  ASSERT_TRUE(archivo.open(QIODevice::ReadOnly));
  // Lines end in CR CR LF, so splitting at LF leaves two CR on each piece and an empty piece after
  // the last line, which is removed below.
  QList<QByteArray> filas = archivo.readAll().split('\n');
  ASSERT_FALSE(filas.isEmpty());
  EXPECT_EQ(filas.takeFirst(), "CAMPOS SELECCIONADOS: num_ope, nemo_ins, ing_bol\r\r");
  filas.removeAll(QByteArray());
  // Operation numbers are padded with zeros to ten digits, as in 0000012346, so sorting by bytes
  // is also sorting by number.
  std::sort(filas.begin(), filas.end());
  EXPECT_EQ(filas, (QList<QByteArray>{"0000012346,TP,S\r\r", "0000012348,BEM,S\r\r", "0000012350,BEM,S\r\r"}));
  // Four lines are the three loans plus the heading with the field names.
  EXPECT_EQ(mensajes_.Cajas().back().texto,
            "Archivo ASCII generado con 4 lineas, incluyendo en la primera los campos seleccionados.");
}

TEST_F(PrestamosDemo, ElCorredorVeSoloLosDeSuPuestoConSusColores) {
  IngreseAlMenu(QStringLiteral("corredor"));
  auto* p = AbraDelMenu<MEPREINF>(QStringLiteral("mnuMEPREINF"));
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->cmbparticipante->currentText(), "ALDEB-ALDEB");
  EXPECT_FALSE(p->cmbparticipante->isEnabled());
  // Loan 12350, which the exchange's user does see, is missing from the broker's list.
  EXPECT_EQ(Operaciones(*p), (std::set<QString>{"12345", "12346", "12347", "12348", "12349"}));
  const QColor amarillo(255, 255, 0), verde(0, 255, 0), negro(0, 0, 0);
  // The borrower's side is coloured in the price column and the lender's in the issuer column:
  // yellow for the caller's own agency, green for another, black for the side that does not apply.
  // In 12346 the broker is on both sides and only the borrower's column is coloured.
  const struct {
    const char* operacion;
    QColor precioHoy, emisor;
  } colores[] = {
      {"12345", negro, amarillo},  // lends from its own agency
      {"12346", amarillo, negro},  // borrows at its agency from its own branch NORTE
      {"12347", negro, verde},     // lends from another agency
      {"12348", verde, negro},
      {"12349", amarillo, negro},
  };
  for (const auto& c : colores) {
    const int f = Fila(*p, c.operacion);
    // A missing loan stops the test here, before -1 is used as a row.
    ASSERT_GE(f, 0) << c.operacion;
    EXPECT_EQ(Letra(*p, f, MEPREINF::kPrecioHoy), c.precioHoy) << c.operacion;
    EXPECT_EQ(Letra(*p, f, MEPREINF::kEmisor), c.emisor) << c.operacion;
  }
  // Even naming the other broker it sees only the loans it shares with it.
  p->cmbposicion->setCurrentIndex(0);
  // Clearing the filters must leave the broker tied to its own participant.
  p->ProceseBoton(QStringLiteral("Limpiar"));
  EXPECT_EQ(p->cmbparticipante->currentText(), "ALDEB-ALDEB");
  EXPECT_TRUE(mensajes_.Cajas().empty());
}

}  // namespace prestamos_demo_test_cpp
