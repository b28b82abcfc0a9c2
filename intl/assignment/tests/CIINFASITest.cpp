// The assignments report on the scripted connection: its load for each kind of user, the
// statement its filter builds, and its pages, viewer and comma file.
#include <gtest/gtest.h>

#include "testing/ImpresionQt.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <memory>

#include "foundation/CEREPORT.h"
#include "foundation/CERUTINA.h"
#include "foundation/Globales.h"
#include "foundation/tests/ConexionInstalada.h"
#include "intl/assignment/CIINFASI.h"
#include "platform/ui/BarraHerramientas.h"
#include "platform/ui/CajaMascara.h"
#include "picklists/EtiquetaClic.h"
#include "platform/ui/Mensajes.h"
#include "testing/DocumentosGuionados.h"
#include "testing/ImpresoraGuionada.h"
#include "testing/ServiciosGuionados.h"
#include "testing/LectorComas.h"

namespace ciinfasi_test_cpp {

const char* const kBolsa = "-uDIRECTOR -tBOLSA -eBOLSA -iBOLSA";
const char* const kCorredor = "-uCORREDOR -tALDEB -eALDEB -iDEPOS";
const char* const kDeposita = "-uDEPOSITA -tDEPAL -eDEPAL -iDEPOS";

const std::string kHoy = "select convert(char(10),getdate(),103),convert(char(8),getdate(),8)";
const std::string kFechaInforme = " exec marbo..sp_CUST_fecha_hora 112 ";
const std::string kColumnas =
    "select num_ope,convert(char(10),fec_ope,103),convert(char(10),fec_asi,103),est_asi,con_ope,"
    "nem_dep+'-'+nem_suc,pue_com+'-'+suc_com,can_tit,val_fa,cod_cta+cod_sub,convert(char(8),fec_asi,108),"
    "cus_ent+'-'+sub_ent from marbohis..CEOPEDENHIS";
const std::string kUltima = " group by num_ope having fec_asi=max(fec_asi) order by fec_asi, num_ope";

std::string Perfil(const char* usuario, const char* tipo) {
  return std::string("execute custodia..sp_UTIL_Perfil @usuario='") + usuario +
         "'\r\n,@sistema='VORTA'\r\n,@perfil=null\r\n,@llamada='e'\r\n,@tipo_empresa='" + tipo + "'";
}

std::vector<std::string> Fila(const char* operacion, const char* estado = "A") {
  return {operacion, "13/12/2026", "14/12/2026", estado,  "1",      "ALDEB-ALDEB",
          "DEPAL-DEPAL", "3",      "3000.00",    "000000", "10:15:00", "CUSLI-CUSLI"};
}

const std::vector<std::string> kNombres = {"num_ope", "fec_ope", "fec_asi", "est_asi", "con_ope", "puesto",
                                           "comprador", "can_tit", "val_fa", "cuenta", "hora", "custodia"};

const QString kEncabezado9 = QStringLiteral(
    " NUMERO      FECHA          FECHA HORA      ESTADO  CONSECUTIVO   PUESTO    DEPOSITANTE   CANTIDAD      VALOR"
    "     CUENTA     CUSTODIA");
const QString kEncabezado10 = QStringLiteral(
    " OPERACION   OPERACION      ASIGNACION              DENOMINACION COMPRADOR   COMPRADOR     TITULOS      FACIAL");
// The row of Fila("000000000123") as printed, field by field.
const QString kDetalle = QStringLiteral(" 123        ") + "13/12/2026 " + "14/12/2026 " + "10:15:00      " +
                         "A       " + "1      " + "ALDEB-ALDEB " + "DEPAL-DEPAL " + "    0003" + "       3,000.00" +
                         "    000000" + "  CUSLI-CUSLI";
const QStringList kLeyenda = {QString(), QStringLiteral("P: Pendiente de asignar cuenta"),
                              QStringLiteral("A: Operación asignada y aceptada"),
                              QStringLiteral("C: Pendiente de confirmar por depositante tercero"),
                              QStringLiteral("R: Rechazada por depositante tercero")};

struct InformeAsignaciones : ::testing::Test {
  InformeAsignaciones() {
    gNombreEmpresa = QStringLiteral("KTL KASTELIA");
    gTitulo = QStringLiteral("VORTA");
    modales.Guione(QStringLiteral("DialogoImpresora"), [](QDialog&) { return int(QDialog::Accepted); });
  }
  ~InformeAsignaciones() override {
    CEREPORT::Descargue();
    gLineaComandos.clear();
  }

  // Loaded for a user of the given line and profile; `deposito` answers the lookup of its
  // depositant (none for the exchange).
  std::unique_ptr<CIINFASI> Abra(const char* linea, const char* perfil,
                                 std::vector<std::vector<std::string>> deposito = {}) {
    gLineaComandos = QString::fromLatin1(linea);
    conexion->EncoleFilas({"fecha", "hora"}, {{"14/12/2026", "10:15:00"}});
    conexion->EncoleFilas({"nemo_per"}, {{perfil}});
    if (!QByteArray(linea).contains("-iBOLSA") && std::string(perfil) != "COSUG")
      conexion->EncoleFilas({"nom_dep", "tip_dep"}, std::move(deposito));
    auto f = std::make_unique<CIINFASI>();
    cargada = f->Cargue();
    antes = conexion->Lotes().size();
    return f;
  }
  // One run of the key with the rows the query answers; the batches it sent.
  std::vector<std::string> Corra(CIINFASI& f, const QString& clave, std::vector<std::vector<std::string>> filas) {
    antes = conexion->Lotes().size();
    conexion->EncoleFilas({"fecha", "hora"}, {{"20261214", "101500AM"}});
    conexion->EncoleFilas(kNombres, std::move(filas));
    f.ProceseBoton(clave);
    return LotesNuevos();
  }
  std::vector<std::string> LotesNuevos() const {
    const auto& l = conexion->Lotes();
    return {l.begin() + static_cast<long>(antes), l.end()};
  }
  static QString Leido(const QString& ruta) {
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
  }
  std::vector<std::string> Cajas() const {
    std::vector<std::string> r;
    for (const auto& c : mensajes.Cajas())
      r.push_back(c.texto.toStdString() + "|" + std::to_string(c.estilo) + "|" + c.titulo.toStdString());
    return r;
  }

  ConexionInstalada conexion;
  pruebas::MensajesGuionados mensajes;
  pruebas::EjecutorModalGuionado modales;
  pruebas::DocumentosGuionados documentos;
  pruebas::ImpresoraGuionada impresora;
  QTemporaryDir dir;
  std::size_t antes = 0;
  bool cargada = false;
};

TEST_F(InformeAsignaciones, LaCargaSujetaADepositantesASuPropioCodigoYSucursal) {
  const std::string deposi = "select nom_dep,tip_dep from marbo..CEDEPOSI where nem_dep=";
  const struct {
    const char *nombre, *linea, *perfil, *usuario, *tipo;
    std::vector<std::vector<std::string>> deposito;
    const char *depositante, *sucursal, *nombreDep;
    bool libre;
  } casos[] = {
      {"bolsa", kBolsa, "GCONS", "DIRECTOR", "BOLSA", {}, "", "", "", true},
      {"consulta general", "-uCONSUL -tALDEB -eALDEB -iDEPOS", "COSUG", "CONSUL", "DEPOS", {}, "", "", "", true},
      {"puesto", kCorredor, "CORRE", "CORREDOR", "DEPOS", {{"ALDEBARAN VALORES", "PTO"}}, "ALDEB", "ALDEB",
       "ALDEBARAN VALORES", false},
      // Without its row it is still held to its own code: empty boxes would filter nothing.
      {"sin fila", kDeposita, "OPDEP", "DEPOSITA", "DEPOS", {}, "DEPAL", "DEPAL", "", false},
  };
  for (const auto& k : casos) {
    const auto desde = conexion->Lotes().size();
    auto f = Abra(k.linea, k.perfil, k.deposito);
    EXPECT_TRUE(cargada) << k.nombre;
    std::vector<std::string> lotes = {kHoy, Perfil(k.usuario, k.tipo)};
    if (!k.libre) lotes.push_back(deposi + "'" + k.depositante + "'");
    EXPECT_EQ(std::vector<std::string>(conexion->Lotes().begin() + static_cast<long>(desde), conexion->Lotes().end()),
              lotes)
        << k.nombre;
    EXPECT_EQ(f->txDepositante->text(), k.depositante) << k.nombre;
    EXPECT_EQ(f->txSucursal->text(), k.sucursal) << k.nombre;
    EXPECT_EQ(f->txNom_dep->text(), k.nombreDep) << k.nombre;
    for (QWidget* w : std::initializer_list<QWidget*>{f->txDepositante, f->txSucursal, f->txNom_dep, f->txNom_suc})
      EXPECT_EQ(w->isEnabled(), k.libre) << k.nombre;
    EXPECT_EQ(f->MskFec_Operacion->Texto(), "14/12/2026");
    EXPECT_TRUE(f->optodos->isChecked());
    EXPECT_FALSE(f->chktodas->isChecked());
  }
  EXPECT_TRUE(mensajes.Cajas().empty());
}

TEST_F(InformeAsignaciones, SinServidorLoDiceYNoAbre) {
  gLineaComandos = QString::fromLatin1(kCorredor);
  conexion->EncoleFilas({"fecha", "hora"}, {});
  EXPECT_EQ(CIINFASI::Abra(), nullptr);
  EXPECT_EQ(conexion->Lotes(), std::vector<std::string>{kHoy});
  EXPECT_EQ(Cajas(), std::vector<std::string>{"No hay comunicación con el servidor|0|"});
}

TEST_F(InformeAsignaciones, SoloQuienPuedeEscogerBuscaDepositantesYLasCajasSeRevisanAlSalir) {
  modales.Guione(QStringLiteral("CICDDEPOSI"), [](QDialog&) { return 0; });
  auto f = Abra(kCorredor, "CORRE", {{"ALDEBARAN VALORES", "PTO"}});
  f->etNem_dep->alClic();
  f->etNem_suc->alClic();
  EXPECT_TRUE(modales.Mostradas().empty());
  f = Abra(kBolsa, "GCONS");
  f->etNem_dep->alClic();
  f->etNem_suc->alClic();
  EXPECT_EQ(modales.Mostradas(), std::vector<QString>(2, QStringLiteral("CICDDEPOSI")));

  const auto salga = [](QWidget* caja) {
    QFocusEvent sale(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(caja, &sale);
  };
  antes = conexion->Lotes().size();
  f->txDepositante->setText(QStringLiteral("ALDEB"));
  f->txSucursal->setText(QStringLiteral("NORTE"));
  conexion->EncoleFilas({"nom_dep", "nom_suc"}, {{"ALDEBARAN VALORES", "SUCURSAL NORTE"}});
  salga(f->txSucursal);
  EXPECT_EQ(LotesNuevos(), std::vector<std::string>{
                               "select nom_dep, nom_suc from marbo..CEDEPOSI where nem_dep='ALDEB' and nem_suc='NORTE'"});
  EXPECT_EQ(f->txNom_suc->text(), "SUCURSAL NORTE");
  f->txDepositante->clear();
  salga(f->txDepositante);
  for (QLineEdit* t : {f->txSucursal, f->txNom_dep, f->txNom_suc}) EXPECT_TRUE(t->text().isEmpty());
  f->MskFec_Operacion->FijeTexto(QStringLiteral("31/02/2026"));
  salga(f->MskFec_Operacion);
  EXPECT_EQ(mensajes.Textos(), std::vector<QString>{QStringLiteral("Fecha incorrecta")});
  f->txOperacion->setText(QStringLiteral("77"));
  salga(f->txOperacion);
  EXPECT_EQ(f->txOperacion->text(), "000000000077");
}

TEST_F(InformeAsignaciones, LaConsultaSigueAlFiltro) {
  const struct {
    const char *nombre, *linea, *tipo;
    std::function<void(CIINFASI&)> filtro;
    std::string condicion;
  } casos[] = {
      {"todo", kBolsa, nullptr, [](CIINFASI& f) { f.MskFec_Operacion->FijeTexto(QString()); }, kUltima},
      {"todas las asignaciones", kBolsa, nullptr,
       [](CIINFASI& f) {
         f.MskFec_Operacion->FijeTexto(QString());
         f.chktodas->setChecked(true);
       },
       " order by fec_asi, num_ope"},
      {"puesto: sus columnas de puesto", kCorredor, "PTO", [](CIINFASI&) {},
       " where nem_dep = 'ALDEB' and nem_suc = 'ALDEB' and fec_ope='20261214'" + kUltima},
      {"otro depositante: las de comprador; operación rellena", kDeposita, "DEP",
       [](CIINFASI& f) {
         f.txOperacion->setText(QStringLiteral("123"));
         f.opconfirmar->setChecked(true);
       },
       " where pue_com = 'DEPAL' and suc_com = 'DEPAL' and fec_ope='20261214' and num_ope='000000000123' and "
       "est_asi='C'" + kUltima},
      {"bolsa: las de comprador; operación cero sin filtro", kBolsa, nullptr,
       [](CIINFASI& f) {
         f.txDepositante->setText(QStringLiteral("O'X"));
         f.txOperacion->setText(QStringLiteral("0"));
         f.MskFec_Operacion->FijeTexto(QStringLiteral("01/02/2026"));
         f.oprechazadas->setChecked(true);
       },
       " where pue_com = 'O''X' and fec_ope='20260201' and est_asi='R'" + kUltima},
      {"aceptadas", kBolsa, nullptr,
       [](CIINFASI& f) {
         f.MskFec_Operacion->FijeTexto(QString());
         f.opaceptado->setChecked(true);
       },
       " where est_asi='A'" + kUltima},
      {"pendientes", kBolsa, nullptr,
       [](CIINFASI& f) {
         f.MskFec_Operacion->FijeTexto(QString());
         f.opendiente->setChecked(true);
         f.chktodas->setChecked(true);
       },
       " where est_asi='P' order by fec_asi, num_ope"},
  };
  for (const auto& k : casos) {
    std::vector<std::vector<std::string>> deposito;
    if (k.tipo) deposito.push_back({"NOMBRE", k.tipo});
    auto f = Abra(k.linea, k.tipo ? "CORRE" : "GCONS", deposito);
    k.filtro(*f);
    const auto desde = mensajes.Cajas().size();
    EXPECT_EQ(Corra(*f, QStringLiteral("Ascii"), {}), (std::vector<std::string>{kFechaInforme, kColumnas + k.condicion}))
        << k.nombre;
    ASSERT_EQ(mensajes.Cajas().size(), desde + 1) << k.nombre;
    const auto& caja = mensajes.Cajas().back();
    EXPECT_EQ(caja.texto, QStringLiteral("No hay datos para el informe solicitado"));
    EXPECT_EQ(caja.estilo, plataforma::vbCritical);
    EXPECT_EQ(caja.titulo, QStringLiteral("No se puede imprimir"));
  }
  EXPECT_TRUE(documentos.Pedidos().empty());
}

TEST_F(InformeAsignaciones, CienFilasOcupanDosPaginasConEncabezadoYLeyenda) {
  auto f = Abra(kBolsa, "GCONS");
  std::vector<std::vector<std::string>> filas(100, Fila("000000000123"));
  Corra(*f, QStringLiteral("Imprimir"), filas);
  EXPECT_TRUE(mensajes.Cajas().empty());
  EXPECT_TRUE(impresora.terminado);
  EXPECT_EQ(impresora.saltos, 1);
  // Eight heading lines on each page, 82 rows on the first.
  const QStringList& l = impresora.lineas;
  ASSERT_EQ(l.size(), 8 + 82 + 8 + 18 + 5);
  EXPECT_EQ(kDetalle.size(), 133);
  for (int pagina : {0, 90}) {
    EXPECT_TRUE(l[pagina].startsWith(QStringLiteral("KTL KASTELIA"))) << pagina;
    EXPECT_TRUE(l[pagina + 1].startsWith(QStringLiteral("CIINFASI"))) << pagina;
    EXPECT_TRUE(l[pagina + 2].contains(QStringLiteral("INFORME DE ASIGNACION DE CUENTAS Y DEPOSITANTES 14/12/2026")))
        << pagina;
    EXPECT_EQ(l[pagina + 5], kEncabezado9) << pagina;
    EXPECT_EQ(l[pagina + 6], kEncabezado10) << pagina;
    EXPECT_EQ(l[pagina + 8], kDetalle) << pagina;
  }
  EXPECT_TRUE(l[2].endsWith(QStringLiteral("PAG:   1")));
  EXPECT_TRUE(l[92].endsWith(QStringLiteral("PAG:   2")));
  EXPECT_EQ(l[89], kDetalle);
  EXPECT_EQ(l.mid(l.size() - 6), QStringList{kDetalle} + kLeyenda);
}

TEST_F(InformeAsignaciones, ElVisorMuestraLasMismasLineas) {
  auto f = Abra(kBolsa, "GCONS");
  QStringList vistas;
  modales.Guione(QStringLiteral("CEREPORT"), [&](QDialog& d) {
    auto& visor = static_cast<CEREPORT&>(d);
    for (int p = 0; p < visor.CantidadPaginas(); ++p) vistas += visor.TextoPagina(p).split(QStringLiteral("\r\n"));
    return int(QDialog::Accepted);
  });
  Corra(*f, QStringLiteral("Visualizar"), {Fila("000000000123"), Fila("000260001007", "R")});
  EXPECT_EQ(modales.Mostradas(), std::vector<QString>{QStringLiteral("CEREPORT")});
  ASSERT_GE(vistas.size(), 15);
  EXPECT_EQ(vistas.mid(5, 2), (QStringList{kEncabezado9, kEncabezado10}));
  EXPECT_EQ(vistas[8], kDetalle);
  EXPECT_TRUE(vistas[9].startsWith(QStringLiteral(" 260001007  13/12/2026 14/12/2026 10:15:00      R       1")));
  EXPECT_EQ(vistas.mid(10, 5), kLeyenda);
  EXPECT_TRUE(impresora.lineas.isEmpty());
}

TEST_F(InformeAsignaciones, ElArchivoTieneDoceValoresPorFilaYNadaMas) {
  auto f = Abra(kCorredor, "CORRE", {{"ALDEBARAN VALORES", "PTO"}});
  const QString ruta = dir.filePath(QStringLiteral("asi.txt"));
  documentos.Elija(ruta);
  Corra(*f, QStringLiteral("Ascii"), {Fila("000000000123"), Fila("000260001007", "C")});
  EXPECT_EQ(Leido(ruta),
            QStringLiteral("000000000123,13/12/2026,14/12/2026,10:15:00,A,1,ALDEB-ALDEB,DEPAL-DEPAL,3,3000.00,000000,"
                           "CUSLI-CUSLI\r\n"
                           "000260001007,13/12/2026,14/12/2026,10:15:00,C,1,ALDEB-ALDEB,DEPAL-DEPAL,3,3000.00,000000,"
                           "CUSLI-CUSLI\r\n"));
  EXPECT_EQ(Cajas(), std::vector<std::string>{"El archivo ASCII fue generado correctamente|0|"});
  ASSERT_EQ(documentos.Pedidos().size(), 1u);
  EXPECT_EQ(documentos.Pedidos()[0].titulo, QStringLiteral("Destino y nombre del archivo ASCII a generar"));
  EXPECT_TRUE(documentos.Pedidos()[0].nombreInicial.endsWith(QStringLiteral("/ALDEBASI.TXT")));
  EXPECT_TRUE(impresora.lineas.isEmpty());
}

TEST_F(InformeAsignaciones, ArchivoCanceladoCallaYArchivoQueNoSeEscribeNoDiceQueSeGenero) {
  auto f = Abra(kBolsa, "GCONS");
  documentos.Cancele();
  Corra(*f, QStringLiteral("Ascii"), {Fila("000000000123")});
  EXPECT_TRUE(mensajes.Cajas().empty());

  // A path under a regular file cannot be created, whoever runs the test.
  const QString archivo = dir.filePath(QStringLiteral("archivo"));
  {
    QFile a(archivo);
    ASSERT_TRUE(a.open(QIODevice::WriteOnly));
    a.write("x");
  }
  documentos.Elija(archivo + QStringLiteral("/asi.txt"));
  Corra(*f, QStringLiteral("Ascii"), {Fila("000000000123")});
  ASSERT_EQ(mensajes.Cajas().size(), 1u);
  EXPECT_TRUE(mensajes.Cajas()[0].texto.startsWith(QStringLiteral("Ha ocurrido un error en la impresión 75 ")));
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::NoDotAndDotDot), QStringList{QStringLiteral("archivo")});
}

TEST_F(InformeAsignaciones, LasTeclasSeComparanExactasYTodasRellenanLaOperacion) {
  auto f = Abra(kBolsa, "GCONS");
  f->show();
  const struct {
    const char* tecleado;
    const char* relleno;
  } operaciones[] = {{"123", "000000000123"}, {"0", "            "}, {"", "            "}};
  for (const char* clave : {"imprimir", "ASCII", "visualizar", "salir"}) {
    for (const auto& o : operaciones) {
      f->txOperacion->setText(QString::fromLatin1(o.tecleado));
      f->ProceseBoton(QString::fromLatin1(clave));
      EXPECT_EQ(f->txOperacion->text(), QString::fromLatin1(o.relleno)) << clave;
    }
  }
  EXPECT_TRUE(LotesNuevos().empty());
  EXPECT_TRUE(f->isVisible());
  f->ProceseBoton(QStringLiteral("Salir"));
  EXPECT_FALSE(f->isVisible());
}

// A value holding a comma is quoted and reads back as one field.
TEST_F(InformeAsignaciones, UnValorConComaEsUnSoloCampo) {
  auto f = Abra(kCorredor, "CORRE", {{"ALDEBARAN VALORES", "PTO"}});
  const QString ruta = dir.filePath(QStringLiteral("asi.txt"));
  documentos.Elija(ruta);
  std::vector<std::string> fila = Fila("000000000123");
  fila[5] = "ALDEB, ALDEB";
  Corra(*f, QStringLiteral("Ascii"), {fila});
  const QStringList campos = pruebas::CamposDeArchivo(ruta, 0);
  ASSERT_EQ(campos.size(), 12);
  EXPECT_EQ(campos[6], "ALDEB, ALDEB");
}

}  // namespace ciinfasi_test_cpp
