// The loan export on the scripted connection: the column chooser, the select the filters build,
// the file's bytes, and what a cancel, no choice or a failure leave on the disk.
#include "lending/tests/PantallaPrestamo.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include "lending/GlobalesPrestamo.h"
#include "lending/MECAMARC.h"
#include "platform/ui/BarraHerramientas.h"
#include "platform/ui/CajaMascara.h"
#include "platform/ui/Mensajes.h"

namespace archivo_prestamo_test_cpp {

using pruebas::Filas;

QStringList Items(const QListWidget* l) {
  QStringList r;
  for (int i = 0; i < l->count(); ++i) r << l->item(i)->text();
  return r;
}

// A file that cannot be opened reads as a text of its own, so the comparison fails visibly and is
// not taken for an empty file.
QByteArray Leido(const QString& ruta) {
  QFile f(ruta);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(no existe)");
}

void Escriba(const QString& ruta, const QByteArray& bytes) {
  QFile f(ruta);
  // ASSERT_TRUE needs a function that returns void, and it leaves this helper only; the test that
  // called it goes on.
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bytes);
}

// What the export sends for three columns with no filter set; the instrument table is joined even
// then.
const std::string kSeleccion = "select o.num_ope, o.nemo_ins, o.serie from estandar..MEPREOPE o, bursatil..GEINSTRU i "
                               "where o.nemo_ins = i.nemo_ins";

class ArchivoPrestamos : public pruebas::PantallaPrestamo {
 protected:
  // The file lies in a temporary folder that goes away with the fixture, so one test does not see
  // another's export.
  ArchivoPrestamos() { ruta = dir.filePath(QStringLiteral("PRESTAMO.TXT")); }
  // The chooser answers with these columns (not shown: nothing chosen).
  void Escoja(const char* campos) {
    // The lambda keeps the pointer and not a copy, so the text has to live until the dialog is
    // asked for; the literals used here do.
    modales.Guione(QStringLiteral("MECAMARC"), [campos](QDialog&) {
      gCamposArchivo = QString::fromLatin1(campos);
      return campos ? int(QDialog::Accepted) : int(QDialog::Rejected);
    });
  }
  QTemporaryDir dir;
  QString ruta;
};

TEST_F(ArchivoPrestamos, ElEscogedorOfreceLasColumnasSinLaMarcaDeVersion) {
  gBaseDatosArchivo = QStringLiteral("estandar");
  gTablaArchivo = QStringLiteral("MEPREOPE");
  // Queued before the chooser is built, which reads the columns from it. No rows are needed, since
  // the names alone fill the list.
  conexion->EncoleFilas({"num_ope", "fec_ope", "TimeStamp", "nemo_ins", "serie"}, {});
  MECAMARC c;
  c.show();
  EXPECT_EQ(conexion->Lotes(), std::vector<std::string>{"select * from estandar..MEPREOPE where 1 = 2 "});
  EXPECT_EQ(Items(c.List1), (QStringList{"num_ope", "fec_ope", "nemo_ins", "serie"}));
  EXPECT_EQ(c.List1->currentRow(), -1);

  // Two presses that move nothing: the first finds no selected item and the second an empty
  // choice. They give the first two messages expected below.
  c.Command1->click();  // nothing selected
  c.Command4->click();  // nothing chosen yet
  // After num_ope leaves, row 1 is nemo_ins, moved by double click; then row 1 is serie. The rows
  // shift up after each move, which is why the same index is used twice.
  c.List1->setCurrentRow(0);
  c.Command1->click();
  c.List1->setCurrentRow(1);
  emit c.List1->itemDoubleClicked(c.List1->item(1));
  c.List1->setCurrentRow(1);
  c.Command1->click();
  EXPECT_EQ(Items(c.List2), (QStringList{"num_ope", "nemo_ins", "serie"}));
  EXPECT_EQ(Items(c.List1), (QStringList{"fec_ope"}));
  // nemo_ins goes back behind fec_ope, and moving all then adds both after serie. The order of
  // choice therefore differs from the order in the table.
  c.List2->setCurrentRow(1);
  c.Command2->click();
  c.Command3->click();
  EXPECT_TRUE(Items(c.List1).isEmpty());
  // The first list is empty by now, so this press gives the third message and changes nothing.
  c.Command3->click();
  EXPECT_EQ(Items(c.List2), (QStringList{"num_ope", "serie", "fec_ope", "nemo_ins"}));
  EXPECT_EQ(mensajes.Textos(), (std::vector<QString>{"Debe seleccionar algún dato para Trasladar",
                                                     "No existen Datos para Trasladar",
                                                     "No existen Datos para Trasladar"}));
  EXPECT_EQ(mensajes.Cajas()[0].estilo, plataforma::vbCritical);
  // The accepted columns are handed back joined by a comma and a blank, in the order of the second
  // list.
  c.Tbar2->Boton(QStringLiteral("Aceptar"))->trigger();
  EXPECT_EQ(gCamposArchivo, "num_ope, serie, fec_ope, nemo_ins");

  // "Limpiar" reads the columns again and forgets the choice; "Salir" hands back nothing.
  conexion->EncoleFilas({"num_ope", "timestamp"}, {});
  // The name is in small letters this time and mixed case before; being left out in both shows
  // that case does not matter.
  c.Tbar2->Boton(QStringLiteral("Limpiar"))->trigger();
  EXPECT_EQ(Items(c.List1), QStringList{"num_ope"});
  EXPECT_TRUE(Items(c.List2).isEmpty());
  EXPECT_TRUE(gCamposArchivo.isEmpty());
  // "Limpiar" had left the global empty, so it is given a value to show that "Salir" itself clears
  // it.
  gCamposArchivo = QStringLiteral("x");
  c.Tbar2->Boton(QStringLiteral("Salir"))->trigger();
  EXPECT_TRUE(gCamposArchivo.isEmpty());
}

// Blanks of any kind around a value are dropped, characters beyond ASCII keep their code page
// byte, and a file of many blocks comes out whole and in order.
TEST_F(ArchivoPrestamos, BlancosDeLasOrillasYArchivoDeMuchosBloques) {
  auto f = Abra(pruebas::kBolsa);
  documentos.Elija(ruta);
  Escoja("num_ope, serie");
  // The first literal is split because A is a hex digit and would otherwise join the escape before
  // it. In the second row a value of blanks alone becomes empty, and the other loses its last
  // blank but keeps those inside.
  std::vector<std::vector<std::string>> filas = {{"\t12\r\n", "\xC2\xA0" "A\xC3\xB1o\xC2\xA0"}, {" \v\f", "\xE2\x82\xAC 5, 6 "}};
  // ñ becomes the byte F1 and the euro sign 80, as in Windows-1252. The value with a comma is put
  // in quotes.
  QByteArray esperado("CAMPOS SELECCIONADOS: num_ope, serie\r\r\n12,A\xF1o\r\r\n,\"\x80 5, 6\"\r\r\n");
  for (int n = 0; n < 5000; ++n) {
    // The number in each row differs, so a block lost, repeated or out of order would break the
    // comparison.
    filas.push_back({std::to_string(n), "SERIE DE UN ARCHIVO LARGO"});
    esperado += QByteArray::number(n) + ",SERIE DE UN ARCHIVO LARGO\r\r\n";
  }
  conexion->EncoleFilas({"num_ope", "serie"}, filas);
  f->ProceseBoton(QStringLiteral("Ascii"));
  EXPECT_EQ(Leido(ruta), esperado);
  // 5003 is the heading line, the two special rows and the 5000 of the loop.
  EXPECT_EQ(Cajas(), std::vector<std::string>{
                         "Archivo ASCII generado con 5003 lineas, incluyendo en la primera los campos seleccionados.|0|"});
}

TEST_F(ArchivoPrestamos, ElArchivoLleva1252YTresBytesAlFinDeCadaLinea) {
  auto f = Abra(pruebas::kBolsa);
  documentos.Elija(ruta);
  Escoja("num_ope, nemo_ins, serie");
  // The values cover leading zeros that must stay, blanks to trim, a comma that calls for quotes,
  // a quote that is doubled inside quotes, and an empty last value that still leaves its comma.
  conexion->EncoleFilas({"num_ope", "nemo_ins", "serie"},
                        {{"0000012345", " ABC ", "2024-1"}, {"0000012346", "BON", "Año,1"}, {"0000012347", "X\"Y", ""}});
  // Opening the screen may send statements of its own; counting them here limits the comparison to
  // those of the export.
  const auto desde = conexion->Lotes().size();
  f->ProceseBoton(QStringLiteral("Ascii"));
  EXPECT_EQ(Desde(desde), std::vector<std::string>{kSeleccion});
  EXPECT_EQ(Leido(ruta), QByteArray("CAMPOS SELECCIONADOS: num_ope, nemo_ins, serie\r\r\n"
                                    "0000012345,ABC,2024-1\r\r\n"
                                    "0000012346,BON,\"A\xF1o,1\"\r\r\n"
                                    "0000012347,\"X\"\"Y\",\r\r\n"));
  EXPECT_EQ(Cajas(), std::vector<std::string>{
                         "Archivo ASCII generado con 4 lineas, incluyendo en la primera los campos seleccionados.|0|"});
  // The destination is asked for once, with the usual folder and name offered; the file still goes
  // to the path the dialog answered.
  ASSERT_EQ(documentos.Pedidos().size(), 1u);
  EXPECT_EQ(documentos.Pedidos()[0].titulo, "Nombre y Destino del Archivo");
  EXPECT_EQ(documentos.Pedidos()[0].nombreInicial, QDir(CERUTINA::CarpetaInformes()).filePath("PRESTAMO.TXT"));
  // The export leaves the base and table in these globals, the ones the chooser test sets by hand
  // before it opens the chooser.
  EXPECT_EQ(gBaseDatosArchivo, "estandar");
  EXPECT_EQ(gTablaArchivo, "MEPREOPE");
}

TEST_F(ArchivoPrestamos, LasCondicionesSiguenALosFiltros) {
  // The part that stays the same in all cases; the conditions expected from a case are put right
  // behind it.
  const std::string base = "select o.num_ope from estandar..MEPREOPE o, bursatil..GEINSTRU i where o.nemo_ins = i.nemo_ins";
  const struct {
    const char *nombre, *linea;
    std::function<void(MEPREINF&)> filtro;
    std::string condiciones;
  } casos[] = {
      {"nada", pruebas::kBolsa, [](MEPREINF&) {}, ""},
      {"emisión", pruebas::kBolsa,
       [](MEPREINF& f) {
         // The blank at the end is dropped and the quote doubled, so "O'X " must arrive as 'O''X'.
         f.txtnem_emi->setText(QStringLiteral("O'X "));
         f.txtnem_ins->setText(QStringLiteral("BON"));
         f.txtserie->setText(QStringLiteral("2024-1"));
       },
       " and o.nemo_emi = 'O''X' and o.nemo_ins = 'BON' and o.serie = '2024-1'"},
      {"participante prestatario", pruebas::kBolsa,
       [](MEPREINF& f) {
         // A participant brings a post and a branch. Position 1 compares them with pue_com and
         // sucur_com, and position 2 with nemo_pue and nemo_sucur. With the position left alone,
         // both pairs are joined by "or" inside outer parentheses, so that "or" does not loosen
         // the other conditions.
         f.cmbparticipante->setCurrentIndex(1);
         f.cmbposicion->setCurrentIndex(1);
       },
       " and o.pue_com = 'ABC' and o.sucur_com = '02'"},
      {"participante prestamista", pruebas::kBolsa,
       [](MEPREINF& f) {
         f.cmbparticipante->setCurrentIndex(1);
         f.cmbposicion->setCurrentIndex(2);
       },
       " and o.nemo_pue = 'ABC' and o.nemo_sucur = '02'"},
      {"ambos", pruebas::kBolsa, [](MEPREINF& f) { f.cmbparticipante->setCurrentIndex(1); },
       " and ((o.pue_com = 'ABC' and o.sucur_com = '02') or (o.nemo_pue = 'ABC' and o.nemo_sucur = '02'))"},
      {"un puesto, el suyo", pruebas::kCorredor, [](MEPREINF&) {},
       " and ((o.pue_com = 'ALDEB' and o.sucur_com = 'ALDEB') or (o.nemo_pue = 'ALDEB' and o.nemo_sucur = 'ALDEB'))"},
      {"moneda y tipo", pruebas::kBolsa,
       [](MEPREINF& f) {
         // The currency is tested on the instrument, i.cod_mone, which is what the join with
         // GEINSTRU provides.
         f.monedas->setCurrentIndex(1);
         f.optvoluntario->setChecked(true);
       },
       " and i.cod_mone = '01' and ing_bol = 'N'"},
      {"forzoso", pruebas::kBolsa, [](MEPREINF& f) { f.optautomatico->setChecked(true); }, " and ing_bol = 'S'"},
      {"ejecución desde y hasta", pruebas::kBolsa,
       [](MEPREINF& f) {
         // Item 0 filters by fec_ope and item 1 by fec_pla. The typed dd/mm/yyyy becomes yyyymmdd,
         // so 05/03/2024 is compared as '20240305'.
         f.cmbfecha->setCurrentIndex(0);
         f.mskfec_ini->FijeTexto(QStringLiteral("05/03/2024"));
         f.mskfec_fin->FijeTexto(QStringLiteral("31/03/2024"));
       },
       " and convert(char(8), fec_ope, 112) >= '20240305' and convert(char(8), fec_ope, 112) <= '20240331'"},
      {"vencimiento hasta", pruebas::kBolsa,
       [](MEPREINF& f) {
         // With the first date left empty, only the upper limit is written; in the last case a
         // date without its kind gives no condition.
         f.cmbfecha->setCurrentIndex(1);
         f.mskfec_fin->FijeTexto(QStringLiteral("31/03/2024"));
       },
       " and convert(char(8), fec_pla, 112) <= '20240331'"},
      {"fechas sin su clase", pruebas::kBolsa,
       [](MEPREINF& f) { f.mskfec_ini->FijeTexto(QStringLiteral("05/03/2024")); }, ""},
  };
  for (const auto& k : casos) {
    // The screen is opened anew with the case's own command line, since the user's post can add
    // conditions before a filter is touched.
    auto f = Abra(k.linea);
    k.filtro(*f);
    EXPECT_EQ(f->ArmeConsultaArchivo(QStringLiteral("num_ope")).toStdString(), base + k.condiciones) << k.nombre;
  }
}

TEST_F(ArchivoPrestamos, UnArchivoAnteriorQuedaSiNoSeGeneraElNuevo) {
  auto f = Abra(pruebas::kBolsa);
  // A known content put there beforehand; each case below must leave it as it is, which shows that
  // the old file is not emptied before the new one is certain.
  Escriba(ruta, "anterior");
  const struct {
    const char* nombre;
    bool elige;
    const char* campos;
    bool rechazada;
    std::vector<std::string> cajas;
  } casos[] = {
      {"destino cancelado", false, "num_ope", false, {"La Generación del Archivo Ascii ha sido cancelada|64|Custodia"}},
      {"sin columnas", true, nullptr, false,
       {"No Selecciono Datos para Generar el Archivo, el proceso será cancelado|64|Custodia"}},
      {"columnas en blanco", true, " ", false,
       {"No Selecciono Datos para Generar el Archivo, el proceso será cancelado|64|Custodia"}},
      {"consulta rechazada", true, "num_ope", true, {}},
  };
  for (const auto& k : casos) {
    // The boxes pile up over the loop, so their number is noted and only those added by this case
    // are compared.
    const auto cajas = mensajes.Cajas().size();
    if (k.elige)
      documentos.Elija(ruta);
    else
      documentos.Cancele();
    Escoja(k.campos);
    // The answer queued makes the select fail after a destination and columns were chosen; no
    // message box is expected from the export here.
    if (k.rechazada) {
      pruebas::RespuestaGuionada r;
      r.estadoEspera = 0;
      conexion->Encole(r);
    }
    f->ProceseBoton(QStringLiteral("Ascii"));
    EXPECT_EQ(Leido(ruta), "anterior") << k.nombre;
    const auto todas = Cajas();
    EXPECT_EQ(std::vector<std::string>(todas.begin() + static_cast<long>(cajas), todas.end()), k.cajas) << k.nombre;
  }
  // A file that cannot be made there: the failure is told, nothing is said to be generated.
  documentos.Elija(ruta + QStringLiteral("/PRESTAMO.TXT"));
  // The path chosen lies below ruta, which is a file and not a folder, so the new file cannot be
  // created.
  Escoja("num_ope");
  f->ProceseBoton(QStringLiteral("Ascii"));
  // Only the last box is looked at, as those of the cases above are still in the list.
  EXPECT_EQ(Cajas().back(), "El proceso no será ejecutado|0|");
}

}  // namespace archivo_prestamo_test_cpp
