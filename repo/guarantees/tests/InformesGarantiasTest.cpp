// The guarantee report screens on the scripted connection: the broker item and the caller's
// access as tables, each screen's statement for its options, the grid, and the comma file read
// back (written only when rows came).
#include <gtest/gtest.h>

#include <QFileInfo>

#include <QAction>
#include <QApplication>
#include <QFocusEvent>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <functional>
#include <memory>
#include <type_traits>

#include "EntornoGarantias.h"
#include "platform/ui/BarraHerramientas.h"
#include "platform/ui/CajaMascara.h"
#include "platform/ui/Cuadricula.h"
#include "repo/guarantees/LIOPEPLA.h"
#include "repo/guarantees/REGARPUE.h"
#include "repo/guarantees/REOEXTR.h"
#include "repo/guarantees/REOPREP.h"
#include "repo/guarantees/RELISGAR.h"
#include "repo/guarantees/REPUERES.h"
#include "repo/guarantees/TBCONRET.h"
#include "testing/DocumentosGuionados.h"

namespace informes_garantias_test_cpp {

using Textos = std::vector<std::string>;

// Checks the report screens without a server: replies are queued on a scripted connection, the
// screen or a key is run, and the statement sent, the grid, the boxes and the exported file are
// compared literally. Replies are taken in the order the screen asks, so each must be queued
// before the action and in the same order. Posicion() marks the statements sent so far and Desde()
// returns those after the mark, while Cajas() hands over each box once. Because the SQL is
// compared as text, a changed blank in a screen's statement breaks its test.
const char* const kPuestos = " select nemo_pue,nom_pue  from bursatil..GEPUESTO ";
// Each % marks where the replacement for a null goes; the text has no other %, so the function
// below can replace them blindly.
const std::string kLiopepla =
    " select num_ope, isnull(nemo_emi,%), isnull(nemo_ins,%), isnull(serie,%), convert(char(10),fec_pla,103), val_fa, "
    "val_tran, pue_com, case when mone_liq = '01' then 'COLONES' else 'DOLARES' end as 'mone_liq', cons from "
    "bursatil..MSGAROPE where for_pago = 'P'";

std::string Liopepla(const char* nulo, const std::string& puesto) {
  std::string s = kLiopepla;
  // Runs until no % is left, three times for this text. The replacement itself must not contain a
  // %, or the loop would not end.
  for (std::size_t i; (i = s.find('%')) != std::string::npos;) s.replace(i, 1, nulo);
  return s + puesto + " order by num_ope, cons";
}

// Adds to the guarantee fixture the broker list these reports ask for when they open, the toolbar
// keys and the reading of exported files.
class InformesGarantias : public pruebas::EntornoGarantias {
 protected:
  void EncolePuestos() {
    // The order counts: tests choose by position, 1 for ALDEB and 2 for ABC. Codes shorter than
    // five come padded, and the screens keep that padding in the statements they send.
    conexion_->EncoleFilas({"nemo_pue", "nom_pue"}, {{"KTL  ", "QUADRIS SENTORIA S.A."},
                                                     {"ALDEB", "ALDEBARAN VALORES PUESTO DE BOLSA S.A."},
                                                     {"ABC  ", "ORION, CASA DE VALORES S.A."}});
  }
  // The screen opened for a caller: its date and broker list answered when it asks for them.
  template <class Pantalla>
  Pantalla* Abra(const char* linea, bool conFecha = false) {
    // This template hides the base fixture's one of the same name, which queues a server date and
    // an exchange rate; RELISGAR, for one, sends only the broker query when it opens.
    gLineaComandos = QString::fromLatin1(linea);
    // Queued ahead of the brokers because the screens opened this way ask for their date first.
    if (conFecha) conexion_->EncoleFilas({"f", "h"}, {{"14/12/2026", "Dec 14 2026 10:00:00:000AM"}});
    // REPUERES opens without a broker list; a reply queued for it would stay in the queue and
    // answer its next statement instead.
    if (!std::is_same_v<Pantalla, REPUERES>) EncolePuestos();
    auto* p = new Pantalla;
    // The fixture owns the screen. A former one is destroyed here, after the new one has been
    // built, and the last one when the test is torn down.
    pantalla_.reset(p);
    return p;
  }
  static void Pulse(InformeGarantias* p, const char* clave) { p->Tbar2->Boton(QString::fromLatin1(clave))->trigger(); }
  QString LeaArchivo(const QString& ruta) const {
    QFile f(ruta);
    // The fixed word sets a missing file apart from an empty one. The file is opened without text
    // mode, so the CR LF pairs reach the comparison unchanged.
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QStringLiteral("(ninguno)");
  }
  pruebas::DocumentosGuionados documentos_;
};

TEST(ItemPuesto, CodigoEnCincoMasLoQueLeFaltaGuionYNombreEnCuarenta) {
  // A code of two letters lacks three to reach five. It is padded to five and the three are added
  // once more, so 2 + 3 + 3 = 8 characters stand before the dash; the name is then filled to 40.
  EXPECT_EQ(InformeGarantias::ItemPuesto("AB", "X"), "AB" + QString(6, ' ') + "-X" + QString(39, ' '));
  // A full code gets no blanks, and a name of 45 characters is cut to 40.
  EXPECT_EQ(InformeGarantias::ItemPuesto("ALDEB", QString(45, 'N')), "ALDEB-" + QString(40, 'N'));
  // The code can be taken back as the first five characters of an item, padding included, whatever
  // the width before the dash.
  EXPECT_EQ(InformeGarantias::ItemPuesto("ABC  ", "O").left(5), "ABC  ");
}

// KTL and RUZAD start on "Todos"; a listed broker is locked on itself (KTL's list too, on its
// own item); anybody else is locked on its own code.
TEST_F(InformesGarantias, AccesoPorEmpresa) {
  const struct {
    const char* linea;
    bool todos, habilitado, listaHabilitada;
    const char* codigo;
  } casos[] = {
      {"-uOPERADOR -tKTL -eKTL -iBOLSA", true, true, false, "KTL  "},  // a listed code locks the list
      {"-uAPROBADO -tRUZAD -eRUZAD -iFIDUC", true, true, true, "KTL  "},
      {"-uCORREDOR -tALDEB -eALDEB -iPUEST", false, false, false, "ALDEB"},
      {"-uDEPOSITA -tDEPAL -eDEPAL -iDEPOS", false, false, false, "DEPAL"},
  };
  for (const auto& c : casos) {
    const std::size_t m = Posicion();
    RELISGAR* p = Abra<RELISGAR>(c.linea);
    // Opening sends the broker query and nothing else; the report itself waits for the refresh
    // key.
    EXPECT_EQ(Desde(m), Textos{kPuestos});
    EXPECT_EQ(p->todos->isChecked(), c.todos) << c.linea;
    EXPECT_EQ(p->todos->isEnabled(), c.habilitado) << c.linea;
    EXPECT_EQ(p->Cbo_Puesto->isHidden(), c.todos) << c.linea;
    EXPECT_EQ(p->Cbo_Puesto->isEnabled(), c.listaHabilitada) << c.linea;
    EXPECT_EQ(p->CodigoPuesto(), c.codigo) << c.linea;
  }
  gLineaComandos = QStringLiteral("-uOPERADOR -tKTL -eKTL -iBOLSA");
  // An empty broker list: the screen still opens, but warns.
  EncoleVacio();
  RELISGAR vacia;
  // Cajas() was not called in the loop above, so this single box also shows that the four openings
  // there raised none.
  EXPECT_EQ(Cajas(), Textos{"QUADRIS SENTORIA S.A.|48|Los puestos se han borrado favor verificar"});
}

// Each screen's statement for its options and broker choice.
TEST_F(InformesGarantias, SentenciasPorOpcionYPuesto) {
  // The opening is kept as a function because it queues replies and builds the screen; it has to
  // run inside the loop, one case at a time.
  const struct {
    std::function<InformeGarantias*()> abra;
    std::function<void(InformeGarantias*)> elija;
    std::string sentencia;
  } casos[] = {
      {[this] { return Abra<RELISGAR>(pruebas::kBolsaGarantias); }, [](InformeGarantias*) {},
       "exec bursatil..sp_repo_gar 'TODOS','1'"},
      {[this] { return Abra<RELISGAR>(pruebas::kBolsaGarantias); },
       [](InformeGarantias* p) {
         // The option's position is not the number sent: here the second button sends '0' and the
         // initial state '1', while in REPUERES the first sends '0' and the second '2'.
         p->opciones[1]->click();
         p->Unpuesto->click();
         p->Cbo_Puesto->setCurrentIndex(2);
       },
       "exec bursatil..sp_repo_gar 'ABC  ','0'"},
      {[this] { return Abra<REGARPUE>(pruebas::kCorredorGarantias); }, [](InformeGarantias*) {},
       "exec bursatil..sp_repo_detgar 'ALDEB','1'"},
      {[this] { return Abra<REPUERES>(pruebas::kBolsaGarantias); }, [](InformeGarantias*) {},
       "exec bursatil..sp_repo_garxpla 'TODOS','1'"},
      {[this] { return Abra<REPUERES>("-uAPROBADO -tRUZAD -eRUZAD -iFIDUC"); },
       [](InformeGarantias* p) { p->opciones[0]->click(); }, "exec bursatil..sp_repo_garxpla 'RUZAD','0'"},
      {[this] { return Abra<REPUERES>(pruebas::kCorredorGarantias); },
       [](InformeGarantias* p) { p->opciones[1]->click(); }, "exec bursatil..sp_repo_garxpla 'ALDEB','2'"},
      {[this] { return Abra<LIOPEPLA>(pruebas::kBolsaGarantias, true); }, [](InformeGarantias*) {},
       Liopepla("' '", "")},
      {[this] { return Abra<LIOPEPLA>(pruebas::kCorredorGarantias, true); }, [](InformeGarantias*) {},
       Liopepla("'N/A'", " and pue_com = 'ALDEB'")},
  };
  for (const auto& c : casos) {
    InformeGarantias* p = c.abra();
    c.elija(p);
    // Queued after the opening and the choices, so that the empty reply goes to the refresh.
    EncoleVacio();
    // Marked after the opening, which leaves its own queries out of the comparison.
    const std::size_t m = Posicion();
    Pulse(p, "refrescar");
    EXPECT_EQ(Desde(m), Textos{c.sentencia});
    // The empty result is told by a box; the export's own wording, checked further on, differs in
    // the case of one letter.
    EXPECT_EQ(Cajas(), Textos{"VORTA|16|No hay datos de Garantías"});
  }
}

// The grid's columns from the result's, the grey current row; a click on an option empties it.
TEST_F(InformesGarantias, CuadriculaYOpcionesQueLaVacian) {
  RELISGAR* p = Abra<RELISGAR>(pruebas::kBolsaGarantias);
  conexion_->EncoleFilas(Columnas(9), {{"0002612030", "125.0000", "800000.00", "800000.00", "ORION, CASA DE VALORES S.A.",
                                        "ORION", "02", "-15500.00", "02"}});
  Pulse(p, "refrescar");
  ASSERT_EQ(p->tabla->CantidadFilas(), 1);
  // The grid does not follow the result's order: the shortfall, eighth in the result, is in column
  // 4, and the broker code, sixth, in column 7.
  EXPECT_EQ(p->tabla->Texto(0, 4), "-15500.00");
  EXPECT_EQ(p->tabla->Texto(0, 7), "ORION");
  // Texto() gives the stored value and the model's display role the formatted one: 800000.00 is
  // shown as 800,000.00. Comparisons must choose the right one.
  EXPECT_EQ(p->tabla->Modelo().data(p->tabla->Modelo().index(0, 2), Qt::DisplayRole).toString(), "800,000.00");
  EXPECT_EQ(p->tabla->Modelo().data(p->tabla->Modelo().index(0, 0), Qt::BackgroundRole).value<QColor>(), QColor(128, 128, 128));
  // Rows obtained under one option would be misleading under another, so the click clears them
  // until the next refresh.
  p->opciones[1]->click();
  EXPECT_EQ(p->tabla->CantidadFilas(), 0);
}

// The file from the statement run again: header, patterns from exact decimals, names without
// commas, CR LF; no rows keep the older file; a cancelled dialog writes nothing.
TEST_F(InformesGarantias, ArchivoDeComas) {
  RELISGAR* p = Abra<RELISGAR>(pruebas::kBolsaGarantias);
  const QString ruta = Carpeta() + "/GAR_INSUFIC.CSV";
  documentos_.Elija(ruta);
  // The second row holds the edge cases: a text where a number is expected, an empty amount, an
  // amount of 19 digits, a name with quotes and a zero.
  conexion_->EncoleFilas(Columnas(9), {{"0002612030", "125", "1234.5", "800000.00", "ORION, CASA DE VALORES S.A.", "ORION", "02",
                                        "-15500.00", "02"},
                                       {"0002612031", "x", "", "12345678901234567.89", "SAN \"JOSE\"", "AB", "01", "0", "01"}});
  const std::size_t m = Posicion();
  Pulse(p, "ascii");
  // The export does not use the grid, which is still empty here; it sends the query itself.
  EXPECT_EQ(Desde(m), Textos{"exec bursatil..sp_repo_gar 'TODOS','1'"});
  EXPECT_TRUE(documentos_.Pedidos().back().nombreInicial.endsWith("/GAR_INSUFIC.CSV"));
  EXPECT_EQ(documentos_.Pedidos().back().titulo, "Destino y nombre del archivo");
  // Numbers get two decimals, so 125 gives 125.00 and 0 gives 0.00, while x and the empty amount
  // pass as they came. The 19 digits come out complete, which a double could not hold. The comma
  // in the name is dropped, and quotes are doubled inside a quoted field.
  EXPECT_EQ(LeaArchivo(ruta),
            "num_ope,por_gar,monto_ope,val_tran,nom_ope,nemo_pue,mone_liq,monto_fal,cod_mone\r\n"
            "0002612030,125.00,1234.50,800000.00,ORION CASA DE VALORES S.A.,ORION,02,-15500.00,02\r\n"
            "0002612031,x,,12345678901234567.89,\"SAN \"\"JOSE\"\"\",AB,01,0.00,01\r\n");
  EXPECT_EQ(Cajas(), Textos{"VORTA|0|2 registros transferidos exitosamente"});

  documentos_.Elija(ruta);
  // With no rows the file chosen in the dialog is not opened for writing, so the contents of the
  // earlier export remain.
  EncoleVacio();
  Pulse(p, "ascii");
  EXPECT_EQ(Cajas(), Textos{"VORTA|16|No hay datos de garantías"});
  EXPECT_TRUE(LeaArchivo(ruta).startsWith("num_ope,")) << "the older file stays";

  documentos_.Cancele();
  // The dialog comes before the query: once it is cancelled, no statement goes out.
  const std::size_t n = Posicion();
  Pulse(p, "ascii");
  EXPECT_EQ(Desde(n), Textos{});
  EXPECT_EQ(Cajas(), Textos{"VORTA|32|Ha ocurrido un error generando el archivo."});

  // A file that cannot be written is told as a file failure and leaves nothing behind.
  const QString sinCarpeta = Carpeta() + "/no/existe/GAR_INSUFIC.CSV";
  documentos_.Elija(sinCarpeta);
  // A row is needed to reach the writing; an empty result would end earlier, in the no-data box.
  conexion_->EncoleFilas(Columnas(9), {{"0002612030", "125", "1234.5", "800000.00", "ORION", "ORION", "02", "-1.00", "02"}});
  Pulse(p, "ascii");
  EXPECT_EQ(Cajas(), Textos{"VORTA|16|Imposible escribir el archivo " + sinCarpeta.toStdString()});
  EXPECT_FALSE(QFileInfo::exists(sinCarpeta));
}

// The term operations' file writes a blank for a missing issue also for one broker; its date box.
TEST_F(InformesGarantias, AportesDeMargen) {
  LIOPEPLA* p = Abra<LIOPEPLA>(pruebas::kCorredorGarantias, true);
  EXPECT_EQ(p->Text2->toPlainText(), "Operaciones a Plazo al: \n 14/12/2026");
  documentos_.Elija(Carpeta() + "/APORTES.CSV");
  // The consecutive comes last in the result, yet it is the second field of the file. The plain
  // 40000 is there to show that it is written as 40000.00.
  conexion_->EncoleFilas(Columnas(10), {{"0002612000", " ", " ", " ", "03/01/2027", "40000.00", "40000", "BOREA", "COLONES", "2"}});
  const std::size_t m = Posicion();
  Pulse(p, "ascii");
  // For the same broker the grid's query replaces nulls with 'N/A', while the file's query uses a
  // blank, so the two statements must stay different.
  EXPECT_EQ(Desde(m), Textos{Liopepla("' '", " and pue_com = 'ALDEB'")});
  EXPECT_EQ(LeaArchivo(Carpeta() + "/APORTES.CSV"),
            "Contrato,Consecutivo,Emisor,Instrumento,Serie, Plazo,Facial,Transado,Puesto,Moneda\r\n"
            "0002612000,2, , , ,03/01/2027,40000.00,40000.00,BOREA,COLONES\r\n");
}

// Ends at the open where, so each test adds its conditions and the order. Style 103 gives the
// dates as DD/MM/YYYY; the export test derives its own variant from this text.
const std::string kAportes =
    "select a.ContratoNegociacionHoy, a.Consecutivo, convert(char(10),a.FechaPlazo,103), "
    "convert(char(10),a.FechaAporte,103), a.Custodio, a.Facial, a.Estado, a.Emisor, a.Instrumento, a.Serie, a.Isin, "
    "a.Cuenta, a.OperacionOrigen, a.OperacionEntrada, a.OperacionSalida, a.TipoTitulo, a.RegistradoPor, "
    "a.AutorizadoPor, a.TraspasoIngreso, a.TraspasoEgreso, a.REGISTRO, convert(char(10),a.Confirmacion,103), "
    "convert(char(10),a.Devolucion,103), a.CuentaValor from bursatil..vista_APORTES_EXTRAORDINARIOS a where ";
// With the four date boxes filled, the two ranges are joined by or: a row enters if either its
// contribution or its term date falls in the range. The last second of the day closes each range.
const std::string kHoyAmbos =
    "(a.FechaAporte between '20261214 00:00:00' and '20261214 23:59:59' or a.FechaPlazo between '20261214 00:00:00' "
    "and '20261214 23:59:59')";

// The extraordinary contributions: the opening on today's rows, then each filter's condition.
TEST_F(InformesGarantias, AportesExtraordinariosPorFiltro) {
  gLineaComandos = QString::fromLatin1(pruebas::kBolsaGarantias);
  EncolePuestos();
  // The third reply is for the query that the constructor sends by itself, after the entities and
  // the date.
  conexion_->EncoleFilas({"f"}, {{"14/12/2026"}});
  EncoleVacio();
  const std::size_t apertura = Posicion();
  auto* p = new REOEXTR;
  pantalla_.reset(p);
  // For every entity the condition compares the column with itself. That is not a no-op: a null
  // never equals itself in SQL, so rows without a custodian are left out.
  EXPECT_EQ(Desde(apertura), (Textos{" select nem_dep,nom_dep  from marbo..vwCEDEPOSI ",
                                     " select convert(char(10),getdate(),103)",
                                     kAportes + "a.Custodio = a.Custodio and " + kHoyAmbos + " order by a.Custodio"}));
  EXPECT_EQ(Cajas(), Textos{"VORTA|16|No hay datos de Garantías para los parámetros indicados"});
  EXPECT_EQ(p->marcoPuesto->title(), "Entidad");
  EXPECT_EQ(p->todos->text(), "Todas");

  // Each case changes the opening state and gives the conditions that follow from it. Clearing the
  // fourth box leaves the term range without an upper end, and then the remaining bounds are
  // joined one by one with and.
  const struct {
    const char* caso;
    std::function<void(REOEXTR*)> elija;
    std::string condiciones;
  } casos[] = {
      {"tres fechas", [](REOEXTR* r) { r->MaskEdBox4->FijeTexto(QString()); },
       "a.Custodio = a.Custodio and a.FechaAporte >= '20261214 00:00:00' and a.FechaAporte <= '20261214 23:59:59' and "
       "a.FechaPlazo >= '20261214 00:00:00'"},
      {"textos",
       [](REOEXTR* r) {
         // Typed wildcards are searched literally: % becomes [%], _ becomes [_] and [ becomes [[],
         // and the quote is doubled. So 1%2_ is sent as '%1[%]2[_]%'. The transfer text looks in
         // two columns, and the series text also in the Isin.
         r->txtOperacion->setText("1%2_");
         r->txtTraspaso->setText("O'K");
         r->txtSerie->setText("[G");
       },
       "a.Custodio = a.Custodio and " + kHoyAmbos +
           " and a.ContratoNegociacionHoy like '%1[%]2[_]%' and (a.TraspasoIngreso like '%O''K%' or a.TraspasoEgreso "
           "like '%O''K%') and (a.Serie like '%[[]G%' or a.Isin like '%[[]G%')"},
      {"dos estados y efectivo",
       [](REOEXTR* r) {
         // Positions 1 and 3 of the lists are PROCESADO and VENCIDA. Two states are joined by or
         // inside parentheses, so that the other conditions still apply to both.
         r->cboEstado1->setCurrentIndex(1);
         r->cboEstado2->setCurrentIndex(3);
         r->OptEfectivo->setChecked(true);
       },
       "a.Custodio = a.Custodio and " + kHoyAmbos +
           " and (a.Estado like '%PROCESADO%' or a.Estado like '%VENCIDA%') and a.Isin = ''"},
      {"sin primer estado",
       [](REOEXTR* r) {
         // A second state without a first adds no condition; only the securities option shows in
         // the statement, as a non-empty Isin.
         r->cboEstado2->setCurrentIndex(3);
         r->OptValores->setChecked(true);
       },
       "a.Custodio = a.Custodio and " + kHoyAmbos + " and a.Isin <> ''"},
      {"una entidad",
       [](REOEXTR* r) {
         r->Unpuesto->click();
         r->Cbo_Puesto->setCurrentIndex(1);
       },
       "a.Custodio = 'ALDEB' and " + kHoyAmbos},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.caso);
    k.elija(p);
    EncoleVacio();
    const std::size_t m = Posicion();
    p->btnConsultarAportes->click();
    EXPECT_EQ(Desde(m), Textos{kAportes + k.condiciones + " order by a.Custodio"});
    // Discards the no-data box of the empty reply, so it does not reach the date checks below.
    Cajas();
    // The cases share one screen. Filters, entity and the four dates are put back after each one,
    // because a leftover would add its condition to the next statement.
    p->LimpieFiltros();
    p->todos->click();
    for (plataforma::CajaMascara* c : {p->MaskEdBox1, p->MaskEdBox2, p->MaskEdBox3, p->MaskEdBox4})
      c->FijeTexto(QStringLiteral("14/12/2026"));
  }
  // A date partly typed or impossible: nothing is sent.
  for (const char* malo : {"14/12/20", "31/02/2026"}) {
    // The first text is a date with its year half typed, the second a day that February does not
    // have; both must stop the query and the export.
    p->MaskEdBox2->FijeTexto(QString::fromLatin1(malo));
    const std::size_t m = Posicion();
    Pulse(p, "refrescar");
    Pulse(p, "ascii");
    EXPECT_EQ(Desde(m), Textos{}) << malo;
    // Two equal boxes, one for each key pressed.
    EXPECT_EQ(Cajas(), Textos(2, "VORTA|48|Fecha incorrecta")) << malo;
  }
}

// The export: MM/DD/YYYY dates, the entry operation first, no state condition; 23 fields each
// followed by a comma, the issuer as text, instrument and series in one field.
TEST_F(InformesGarantias, AportesExtraordinariosAlArchivo) {
  gLineaComandos = QString::fromLatin1(pruebas::kCorredorGarantias);
  EncolePuestos();
  conexion_->EncoleFilas({"f"}, {{"14/12/2026"}});
  EncoleVacio();
  auto* p = new REOEXTR;
  pantalla_.reset(p);
  // Takes away the box of the empty opening.
  Cajas();
  // A state is chosen on purpose: the expected statement below has no state condition, so the
  // export must ignore it.
  p->cboEstado1->setCurrentIndex(1);
  const QString ruta = Carpeta() + "/APORTES_GARANTIA.CSV";
  documentos_.Elija(ruta);
  std::vector<std::string> fila(24, "");
  // Each value carries its column number, v1 to v24, so a field written out of place shows which
  // column it came from.
  for (int c = 0; c < 24; ++c) fila[static_cast<std::size_t>(c)] = "v" + std::to_string(c + 1);
  // An issuer made of digits must come out as 123 and not 123.00. Instrument TP and series G280925
  // join as TPG280925, which turns 24 columns into 23 fields.
  fila[5] = "100000.00", fila[7] = "123", fila[8] = "TP", fila[9] = "G280925";
  conexion_->EncoleFilas(Columnas(24), {fila});
  const std::size_t m = Posicion();
  Pulse(p, "ascii");
  std::string esperada = kAportes;
  // The length replaced is the column name plus the four characters of ",103"; style 101 puts the
  // month first.
  for (const char* c : {"FechaPlazo", "FechaAporte"}) esperada.replace(esperada.find(std::string(c) + ",103"), strlen(c) + 4, std::string(c) + ",101");
  for (const char* c : {"Confirmacion", "Devolucion"}) esperada.replace(esperada.find(std::string(c) + ",103"), strlen(c) + 4, std::string(c) + ",101");
  // 37 is the length of the two names with their separator: 17 + 2 + 18. The export asks for the
  // entry operation before the origin one.
  esperada.replace(esperada.find("a.OperacionOrigen, a.OperacionEntrada"), 37, "a.OperacionEntrada, a.OperacionOrigen");
  EXPECT_EQ(Desde(m), Textos{esperada + "a.Custodio = 'ALDEB' and " + kHoyAmbos + " order by a.Custodio"});
  EXPECT_EQ(LeaArchivo(ruta).toStdString(),
            "Operacion,Consecutivo,Pacto,Aporte,Custodio,Facial,Estado,Emisor,Serie,Isin,Cuenta,Operación de "
            "Entrada,Operación Origen, Operacion de Salida, Tipo Título, Registrado Por, Autorizado Por,Traspaso "
            "Ingreso, Traspaso Salida, CENAC, Confirmación, Devolución, Cuenta Valor Origen\r\n"
            "v1,v2,v3,v4,v5,100000.00,v7,123,TPG280925,v11,v12,v13,v14,v15,v16,v17,v18,v19,v20,v21,v22,v23,v24,\r\n");
}

// Settlement: the gate stops both keys; each variant's statement with and without an entity;
// the file with the consecutive and the currency as text.
TEST_F(InformesGarantias, LiquidacionYAjuste) {
  // The gate: a count of today's end marks of the revaluation, where zero stops the report.
  const std::string marca =
      "Select COUNT(*)  from bursatil..GEBITACO where sistema = 'ZUB' and cod_pro='REVALGAR' and "
      "convert(char(8),fecha,112)=convert(char(8),getdate(),112) and datos='[Fin][Valoracion Recompras]'";
  const std::string hora = " select convert(char(10),getdate(),103),convert(char(26),getdate(),9)";
  gLineaComandos = QString::fromLatin1(pruebas::kBolsaGarantias);
  // This screen asks for the date before the entities, the reverse of REOEXTR, so the replies
  // change order too.
  conexion_->EncoleFilas({"f", "h"}, {{"14/12/2026", "Dec 14 2026 10:00:00:000AM"}});
  EncolePuestos();
  auto* p = new REOPREP;
  pantalla_.reset(p);
  EXPECT_EQ(p->txtHora->toPlainText(), "Fecha: \n Dec 14 2026 10:00:00:000AM");
  EXPECT_TRUE(p->opSoloLlamadas->isChecked());
  for (const char* clave : {"refrescar", "ascii"}) {
    EncoleValor("0");
    const std::size_t m = Posicion();
    Pulse(p, clave);
    // The count is the only statement sent: the report's own query is not reached with either key.
    EXPECT_EQ(Desde(m), Textos{marca}) << clave;
    EXPECT_EQ(Cajas(), Textos{"VORTA|0|La información consultada no está disponible." + std::string(48, ' ') +
                              "Favor consultar posteriormente."});
    // The export stops at the gate before it asks for a file name.
    EXPECT_TRUE(documentos_.Pedidos().empty());
  }
  // Only operations with a row in RECONMON come in, as both tables are matched by operation
  // number.
  const std::string solo =
      "select a.num_ope, convert(char(10),c.fec_pla,103), isnull(monto_liq_hoy,0), isnull(monto_cob_hoy,0), "
      "convert(char(10),c.fec_ope,103), isnull(monto_ope,0),isnull(valor_transado_actualizado,0),  b.nom_dep, "
      "a.nemo_pue, c.cons, c.mone_liq, isnull(monto_dia1,0), garan_mar, isnull(c.monto_fal,0), c.por_descubierto  "
      "from bursatil..RECONMON a, marbo..vwCEDEPOSI b, bursatil..MSGAROPE c WHERE a.num_ope = c.num_ope and "
      "a.nemo_pue = b.nem_dep and c.cons = 1";
  // The left join keeps operations without a row in RECONMON, whose amounts isnull turns into 0.
  // The match with the latest date in VEPREMER leaves out those whose issue has no price that day.
  const std::string todas =
      "select a.num_ope, convert(char(10),a.fec_pla,103), isnull(monto_liq_hoy,0), isnull(monto_cob_hoy,0), "
      "convert(char(10),a.fec_ope,103), isnull(monto_ope,0),isnull(valor_transado_actualizado,0),  e.nom_dep, "
      "a.nemo_pue, a.cons, a.mone_liq, isnull(monto_dia1,0), garan_mar, isnull(a.monto_fal,0), a.por_descubierto  "
      "from    bursatil..MSGAROPE a LEFT JOIN bursatil..RECONMON  b on a.num_ope = b.num_ope, estandar..VEPREMER x, "
      "marbo..vwCEDEPOSI e  where   a.cons = 1 and     a.nemo_emi = x.nemo_emi and     a.nemo_ins = x.nemo_ins and "
      "    a.serie    = x.serie  and a.nemo_pue = e.nem_dep and convert(char(8),x.fec_vec,112) =  (select "
      "convert(char(8),max(fec_vec), 112) from estandar..VEPREMER)";
  // Three replies in the order of the refresh: the gate's count, the rows, and the hour shown
  // again after the grid is filled.
  conexion_->EncoleFilas({"c"}, {{"1"}});
  conexion_->EncoleFilas(Columnas(15), {{"0002612000", "03/01/2027", "0.00", "0.00", "05/12/2026", "40000.00", "40100.00",
                                         "ALDEBARAN, S.A.", "ALDEB", "1", "01", "2500.00", "5.0000", "-100.5", "1.25"}});
  conexion_->EncoleFilas({"f", "h"}, {{"14/12/2026", "Dec 14 2026 10:05:00:000AM"}});
  std::size_t m = Posicion();
  Pulse(p, "refrescar");
  EXPECT_EQ(Desde(m), (Textos{marca, solo + " order by a.nemo_pue", hora}));
  // The broker code is ninth in the result and in column 10 of the grid, so the screen rearranges
  // the columns.
  EXPECT_EQ(p->tabla->Texto(0, 3), "0.00");
  EXPECT_EQ(p->tabla->Texto(0, 10), "ALDEB");
  EXPECT_EQ(p->txtHora->toPlainText(), "Fecha: \n Dec 14 2026 10:05:00:000AM");
  p->opTodasRecompras->click();
  // Unlike in RELISGAR, changing the option here keeps the rows until the next refresh.
  EXPECT_EQ(p->tabla->CantidadFilas(), 1);
  p->Unpuesto->click();
  p->Cbo_Puesto->setCurrentIndex(1);
  conexion_->EncoleFilas({"c"}, {{"1"}});
  EncoleVacio();
  m = Posicion();
  Pulse(p, "refrescar");
  // No hour query follows this time: with an empty result the shown hour is not renewed, so just
  // two replies were queued.
  EXPECT_EQ(Desde(m), (Textos{marca, todas + " and  e.nem_dep = 'ALDEB' order by a.nemo_pue"}));
  EXPECT_EQ(Cajas(), Textos{"VORTA|16|No hay datos de Garantías"});

  p->opSoloLlamadas->click();
  p->todos->click();
  const QString ruta = Carpeta() + "/LIQUID_GAR.CSV";
  documentos_.Elija(ruta);
  conexion_->EncoleFilas({"c"}, {{"1"}});
  // The first amount is empty and the next has one decimal, to see how the file treats each of
  // them.
  conexion_->EncoleFilas(Columnas(15), {{"0002612000", "03/01/2027", "", "1234.5", "05/12/2026", "40100.00", "40000",
                                         "ALDEBARAN, S.A.", "ALDEB", "1", "01", "", "5.0000", "-100.5", "1.25"}});
  m = Posicion();
  Pulse(p, "ascii");
  // The gate and the rows; the export does not ask for the hour.
  EXPECT_EQ(Desde(m).size(), 2u);
  // The 66 characters reach just past the first amount. The file's query asks for it without
  // isnull, so a missing amount is written blank instead of 0.00.
  EXPECT_EQ(Desde(m + 1)[0].substr(0, 66), "select a.num_ope, convert(char(10),c.fec_pla,103), monto_liq_hoy, ");
  EXPECT_EQ(LeaArchivo(ruta).toStdString(),
            "num_ope,fec_ope,fec_pla,monto_liq_hoy,monto_cob_hoy,monto_dia1,valor_transado_actualizado,monto_ope,"
            "nom_entidad,nemo_entidad,cons,mone_liq, garan_margen,MontoDeterioro, PorcentajeDeterioro\r\n"
            "0002612000,05/12/2026,03/01/2027,,1234.50,,40100.00,40000.00,ALDEBARAN S.A.,ALDEB,1.00,1.00,5.00,-100.50,1.25,\r\n");
}

// The word depends on the type and, for O, also on the system: only with MS is it a repurchase.
// The padded "MS   " counts as MS, and an empty or unknown type gives Otro.
TEST(TipoRetencion, PalabraPorTipoYSistema) {
  const struct {
    const char *tipo, *sistema, *palabra;
  } casos[] = {{"R", "VORTA", "Reporto"}, {"P", "MS", "Préstamo"},  {"O", "MS   ", "Recompra"},
               {"O", "VORTA", "Otro"},    {"", "MS", "Otro"},       {"X", "MS", "Otro"}};
  for (const auto& k : casos) EXPECT_EQ(TBCONRET::TipoOperacion(k.tipo, k.sistema), QString::fromUtf8(k.palabra)) << k.tipo;
}

// The frame's caption line holds the two date boxes in its two gaps: its words and the boxes on
// one line, each box after the words before its gap, no other line of labels.
TEST_F(InformesGarantias, FechasEnLosHuecosDelTitulo) {
  TBCONRET p;
  p.resize(900, 500);
  // The positions compared below are settled once the window is shown at its size and its layout
  // has been applied.
  p.show();
  QStringList palabras;
  std::vector<QWidget*> linea;
  for (QLabel* l : p.Frame1->findChildren<QLabel*>()) {
    palabras << l->text();
    linea.push_back(l);
  }
  EXPECT_EQ(palabras, (QStringList{"Retenciones para el plazo del", "al"}));
  ASSERT_EQ(linea.size(), 2u);
  // Rebuilds the expected order from left to right: words, first box, words, second box.
  linea.insert(linea.begin() + 1, p.mskfec_vec);
  linea.push_back(p.mskfec_vec2);
  // Widgets may have different parents, so the positions are taken to the screen's own coordinates
  // before they are compared.
  const auto centro = [&p](QWidget* w) { return w->mapTo(&p, w->rect().center()); };
  for (std::size_t i = 1; i < linea.size(); ++i) {
    // Two pixels of tolerance, since labels and boxes differ in height.
    EXPECT_NEAR(centro(linea[i]).y(), centro(linea[0]).y(), 2) << i;
    // Each piece must start where the one before it ends or further right, with less than a pixel
    // of overlap allowed, so that no box covers the words.
    EXPECT_GT(linea[i]->mapTo(&p, QPoint(0, 0)).x(), linea[i - 1]->mapTo(&p, QPoint(linea[i - 1]->width(), 0)).x() - 1) << i;
  }
  EXPECT_LT(centro(p.mskfec_vec).y(), p.tabla2->mapTo(&p, QPoint(0, 0)).y()) << "the caption line is above the grid";
}

// The retention report: nothing sent while a box is empty; leaving the second box queries the
// range, a broker only its own rows; the rows, the type words and the text file.
TEST_F(InformesGarantias, Retenciones) {
  gLineaComandos = QString::fromLatin1(pruebas::kCorredorGarantias);
  // Marked before the screen is built, so the check below also covers the opening, which sends
  // nothing.
  const std::size_t apertura = Posicion();
  auto* p = new TBCONRET;
  pantalla_.reset(p);
  // Unlike the fixture's Salga, this one enters the box before leaving it, as a user passing
  // through would.
  auto salga = [](QWidget* caja) {
    QFocusEvent entra(QEvent::FocusIn, Qt::TabFocusReason), sale(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(caja, &entra);
    QApplication::sendEvent(caja, &sale);
  };
  p->mskfec_vec->FijeTexto(QStringLiteral("01/12/2026"));
  salga(p->mskfec_vec);
  // The second box is still empty, so there is no range to query yet.
  EXPECT_EQ(Desde(apertura), Textos{});
  // The letter is picked by position in 'OPRO'. Each count is 0 or 1: no match gives 1 + 0 = O, a
  // match in MEPREOPE 1 + 1 = P, a match in MEREPOPE 1 + 2 = R, and a match in both 1 + 1 + 2 = 4,
  // O again.
  const std::string tipo =
      "select r.nemo_pue, r.nemo_suc, r.nemo_sis, r.num_ope, convert(char(10),r.fec_liq,103), "
      "convert(char(10),r.fec_ope,103), r.dias_reco, r.val_tran, r.rend_reco, r.imp_bru, r.pre_imp_bru, r.num_nota, "
      "substring('OPRO', 1 + (select count(distinct p.num_ope) from estandar..MEPREOPE p where p.num_ope = r.num_ope) "
      "+ 2 * (select count(distinct q.num_ope) from estandar..MEREPOPE q where q.num_ope = r.num_ope), 1) as "
      "'Tipo' from liquid..";
  // Both ends are included and are compared as YYYYMMDD text, which sorts like the dates. The
  // broker's limit covers the two code columns.
  const std::string rango = " r where convert(char(8),r.fec_liq,112) >= '20261201' and convert(char(8),r.fec_liq,112) <= "
                            "'20261214' and r.nemo_pue = 'ALDEB' and r.nemo_suc = 'ALDEB'";
  conexion_->EncoleFilas(Columnas(13), {{"ALDEB", "ALDEB", "MS   ", "0000012345", "14/12/2026", "29/11/2026", "15", "1234.5",
                                         "6.1000", "3.10", "3.05", "5003", "P"},
                                        {"ALDEBS", "NORTE1", "VORTA", "0002600100", "12/12/2026", "12/11/2026", "30",
                                         "800000.00", "5.2500", "3500.00", "280.00", "", "O"}});
  p->mskfec_vec2->FijeTexto(QStringLiteral("14/12/2026"));
  const std::size_t m = Posicion();
  salga(p->mskfec_vec2);
  // The whole filter is repeated on each side of the union, since a condition applies to its own
  // select alone; union all keeps equal rows.
  EXPECT_EQ(Desde(m), Textos{tipo + "LIRETREC" + rango + " union all " + tipo + "LIRETREC_HIS" + rango});
  ASSERT_EQ(p->tabla2->CantidadFilas(), 2);
  // The first two columns of the result share a single grid column, joined by a dash.
  EXPECT_EQ(p->tabla2->Texto(0, 0), "ALDEB-ALDEB");
  EXPECT_EQ(p->tabla2->Texto(1, 0), "ALDEBS-NORTE1");
  EXPECT_EQ(p->tabla2->Texto(0, 11), "Préstamo");
  // Type O on a system other than MS is not a repurchase, so it takes the general word.
  EXPECT_EQ(p->tabla2->Texto(1, 11), "Otro");
  EXPECT_EQ(Cajas(), Textos{});

  const QString ruta = Carpeta() + "/RETENCION.TXT";
  documentos_.Elija(ruta);
  p->Tbar2->Boton(QStringLiteral("Archivar"))->trigger();
  // No header here. The system loses its padding, amounts and rates get two decimals, so 6.1000
  // gives 6.10, while the days stay as 15 and the empty note number stays empty.
  EXPECT_EQ(LeaArchivo(ruta).toStdString(),
            "ALDEB-ALDEB,MS,0000012345,14/12/2026,29/11/2026,15,1234.50,6.10,3.10,3.05,5003,Préstamo\r\n"
            "ALDEBS-NORTE1,VORTA,0002600100,12/12/2026,12/11/2026,30,800000.00,5.25,3500.00,280.00,,Otro\r\n");
  EXPECT_EQ(Cajas(), Textos{});

  // An inverted range and a wrong date: told, nothing sent.
  p->mskfec_vec->FijeTexto(QStringLiteral("15/12/2026"));
  const std::size_t n = Posicion();
  // The first box now holds a day after the second, 15 against 14, and leaving it is enough to run
  // the check.
  salga(p->mskfec_vec);
  EXPECT_EQ(Desde(n), Textos{});
  EXPECT_EQ(Cajas(), Textos{"VORTA|0|Rango Incorrecto!"});
  // The rows of the former range are cleared, so they cannot be taken for the result of the
  // rejected one.
  EXPECT_EQ(p->tabla2->CantidadFilas(), 0);
  p->Tbar2->Boton(QStringLiteral("Archivar"))->trigger();
  // The count of 1 is the dialog of the export above: with an empty grid no file name is asked
  // for.
  EXPECT_EQ(documentos_.Pedidos().size(), 1u) << "an empty grid writes nothing";
  p->mskfec_vec->FijeTexto(QStringLiteral("32/13/2026"));
  salga(p->mskfec_vec);
  // The wrong date does not end the check: the range is judged afterwards as well, which gives two
  // boxes in this order.
  EXPECT_EQ(Cajas(), (Textos{"VORTA|0|Fecha Inválida !", "VORTA|0|Rango Incorrecto!"}));
}

}  // namespace informes_garantias_test_cpp
