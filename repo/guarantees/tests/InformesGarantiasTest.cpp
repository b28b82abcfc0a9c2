// The guarantee report screens on the scripted connection: the broker item and the caller's
// access as tables, each screen's statement for its options, the grid, and the comma file read
// back (written only when rows came).
#include <gtest/gtest.h>

#include <QAction>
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
#include "platform/ui/Cuadricula.h"
#include "repo/guarantees/LIOPEPLA.h"
#include "repo/guarantees/REGARPUE.h"
#include "repo/guarantees/RELISGAR.h"
#include "repo/guarantees/REPUERES.h"
#include "testing/DocumentosGuionados.h"

namespace informes_garantias_test_cpp {

using Textos = std::vector<std::string>;

const char* const kPuestos = " select nemo_pue,nom_pue  from bursatil..GEPUESTO ";
const std::string kLiopepla =
    " select num_ope, isnull(nemo_emi,%), isnull(nemo_ins,%), isnull(serie,%), convert(char(10),fec_pla,103), val_fa, "
    "val_tran, pue_com, case when mone_liq = '01' then 'COLONES' else 'DOLARES' end as 'mone_liq', cons from "
    "bursatil..MSGAROPE where for_pago = 'P'";

std::string Liopepla(const char* nulo, const std::string& puesto) {
  std::string s = kLiopepla;
  for (std::size_t i; (i = s.find('%')) != std::string::npos;) s.replace(i, 1, nulo);
  return s + puesto + " order by num_ope, cons";
}

class InformesGarantias : public pruebas::EntornoGarantias {
 protected:
  void EncolePuestos() {
    conexion_->EncoleFilas({"nemo_pue", "nom_pue"}, {{"KTL  ", "QUADRIS SENTORIA S.A."},
                                                     {"ALDEB", "ALDEBARAN VALORES PUESTO DE BOLSA S.A."},
                                                     {"ABC  ", "ORION, CASA DE VALORES S.A."}});
  }
  // The screen opened for a caller: its date and broker list answered when it asks for them.
  template <class Pantalla>
  Pantalla* Abra(const char* linea, bool conFecha = false) {
    gLineaComandos = QString::fromLatin1(linea);
    if (conFecha) conexion_->EncoleFilas({"f", "h"}, {{"14/12/2026", "Dec 14 2026 10:00:00:000AM"}});
    if (!std::is_same_v<Pantalla, REPUERES>) EncolePuestos();
    auto* p = new Pantalla;
    pantalla_.reset(p);
    return p;
  }
  static void Pulse(InformeGarantias* p, const char* clave) { p->Tbar2->Boton(QString::fromLatin1(clave))->trigger(); }
  QString LeaArchivo(const QString& ruta) const {
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QStringLiteral("(ninguno)");
  }
  pruebas::DocumentosGuionados documentos_;
};

TEST(ItemPuesto, CodigoEnCincoMasLoQueLeFaltaGuionYNombreEnCuarenta) {
  EXPECT_EQ(InformeGarantias::ItemPuesto("AB", "X"), "AB" + QString(6, ' ') + "-X" + QString(39, ' '));
  EXPECT_EQ(InformeGarantias::ItemPuesto("ALDEB", QString(45, 'N')), "ALDEB-" + QString(40, 'N'));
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
    EXPECT_EQ(Desde(m), Textos{kPuestos});
    EXPECT_EQ(p->todos->isChecked(), c.todos) << c.linea;
    EXPECT_EQ(p->todos->isEnabled(), c.habilitado) << c.linea;
    EXPECT_EQ(p->Cbo_Puesto->isHidden(), c.todos) << c.linea;
    EXPECT_EQ(p->Cbo_Puesto->isEnabled(), c.listaHabilitada) << c.linea;
    EXPECT_EQ(p->CodigoPuesto(), c.codigo) << c.linea;
  }
  gLineaComandos = QStringLiteral("-uOPERADOR -tKTL -eKTL -iBOLSA");
  EncoleVacio();
  RELISGAR vacia;
  EXPECT_EQ(Cajas(), Textos{"QUADRIS SENTORIA S.A.|48|Los puestos se han borrado favor verificar"});
}

// Each screen's statement for its options and broker choice.
TEST_F(InformesGarantias, SentenciasPorOpcionYPuesto) {
  const struct {
    std::function<InformeGarantias*()> abra;
    std::function<void(InformeGarantias*)> elija;
    std::string sentencia;
  } casos[] = {
      {[this] { return Abra<RELISGAR>(pruebas::kBolsaGarantias); }, [](InformeGarantias*) {},
       "exec bursatil..sp_repo_gar 'TODOS','1'"},
      {[this] { return Abra<RELISGAR>(pruebas::kBolsaGarantias); },
       [](InformeGarantias* p) {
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
    EncoleVacio();
    const std::size_t m = Posicion();
    Pulse(p, "refrescar");
    EXPECT_EQ(Desde(m), Textos{c.sentencia});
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
  EXPECT_EQ(p->tabla->Texto(0, 4), "-15500.00");
  EXPECT_EQ(p->tabla->Texto(0, 7), "ORION");
  EXPECT_EQ(p->tabla->Modelo().data(p->tabla->Modelo().index(0, 2), Qt::DisplayRole).toString(), "800,000.00");
  EXPECT_EQ(p->tabla->Modelo().data(p->tabla->Modelo().index(0, 0), Qt::BackgroundRole).value<QColor>(), QColor(128, 128, 128));
  p->opciones[1]->click();
  EXPECT_EQ(p->tabla->CantidadFilas(), 0);
}

// The file from the statement run again: header, patterns from exact decimals, names without
// commas, CR LF; no rows keep the older file; a cancelled dialog writes nothing.
TEST_F(InformesGarantias, ArchivoDeComas) {
  RELISGAR* p = Abra<RELISGAR>(pruebas::kBolsaGarantias);
  const QString ruta = Carpeta() + "/GAR_INSUFIC.CSV";
  documentos_.Elija(ruta);
  conexion_->EncoleFilas(Columnas(9), {{"0002612030", "125", "1234.5", "800000.00", "ORION, CASA DE VALORES S.A.", "ORION", "02",
                                        "-15500.00", "02"},
                                       {"0002612031", "x", "", "12345678901234567.89", "SAN \"JOSE\"", "AB", "01", "0", "01"}});
  const std::size_t m = Posicion();
  Pulse(p, "ascii");
  EXPECT_EQ(Desde(m), Textos{"exec bursatil..sp_repo_gar 'TODOS','1'"});
  EXPECT_TRUE(documentos_.Pedidos().back().nombreInicial.endsWith("/GAR_INSUFIC.CSV"));
  EXPECT_EQ(documentos_.Pedidos().back().titulo, "Destino y nombre del archivo");
  EXPECT_EQ(LeaArchivo(ruta),
            "num_ope,por_gar,monto_ope,val_tran,nom_ope,nemo_pue,mone_liq,monto_fal,cod_mone\r\n"
            "0002612030,125.00,1234.50,800000.00,ORION CASA DE VALORES S.A.,ORION,02,-15500.00,02\r\n"
            "0002612031,x,,12345678901234567.89,\"SAN \"\"JOSE\"\"\",AB,01,0.00,01\r\n");
  EXPECT_EQ(Cajas(), Textos{"VORTA|0|2 registros transferidos exitosamente"});

  documentos_.Elija(ruta);
  EncoleVacio();
  Pulse(p, "ascii");
  EXPECT_EQ(Cajas(), Textos{"VORTA|16|No hay datos de garantías"});
  EXPECT_TRUE(LeaArchivo(ruta).startsWith("num_ope,")) << "the older file stays";

  documentos_.Cancele();
  const std::size_t n = Posicion();
  Pulse(p, "ascii");
  EXPECT_EQ(Desde(n), Textos{});
  EXPECT_EQ(Cajas(), Textos{"VORTA|32|Ha ocurrido un error generando el archivo."});
}

// The term operations' file writes a blank for a missing issue also for one broker; its date box.
TEST_F(InformesGarantias, AportesDeMargen) {
  LIOPEPLA* p = Abra<LIOPEPLA>(pruebas::kCorredorGarantias, true);
  EXPECT_EQ(p->Text2->toPlainText(), "Operaciones a Plazo al: \n 14/12/2026");
  documentos_.Elija(Carpeta() + "/APORTES.CSV");
  conexion_->EncoleFilas(Columnas(10), {{"0002612000", " ", " ", " ", "03/01/2027", "40000.00", "40000", "BOREA", "COLONES", "2"}});
  const std::size_t m = Posicion();
  Pulse(p, "ascii");
  EXPECT_EQ(Desde(m), Textos{Liopepla("' '", " and pue_com = 'ALDEB'")});
  EXPECT_EQ(LeaArchivo(Carpeta() + "/APORTES.CSV"),
            "Contrato,Consecutivo,Emisor,Instrumento,Serie, Plazo,Facial,Transado,Puesto,Moneda\r\n"
            "0002612000,2, , , ,03/01/2027,40000.00,40000.00,BOREA,COLONES\r\n");
}

}  // namespace informes_garantias_test_cpp
