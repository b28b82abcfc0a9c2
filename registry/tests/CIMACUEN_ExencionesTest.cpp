// The exemption frame of the account screen against the scripted connection: its faces and the
// change flag, the cells refused one by one, a stored pair deleted at once, and what the save
// sends.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>

#include "platform/ui/Cuadricula.h"
#include "platform/ui/Mensajes.h"
#include "registry/tests/PantallaCuentas.h"

namespace cimacuen_exenciones_test_cpp {

using namespace pantalla_cuentas;

const std::string kCuenta888 =
    "@forma='CIMACUEN',@usuario='OPERADOR',@sistema='VORTA',@empresa='KTL',@nem_dep='ALDEB',@nem_suc='ALDEB',"
    "@cod_cta='000',@cod_sub='888'";

struct Exenciones : PantallaCuentas {
  enum Cara { kOculta, kCompleta, kMotivo };
  static Cara CaraDe(const CIMACUEN& p) {
    if (!p.frmExenta->isVisibleTo(&p)) return kOculta;
    return p.Exentos->isVisibleTo(&p) ? kCompleta : kMotivo;
  }
  static void Celda(CIMACUEN& p, int fila, int columna, const char* texto) {
    p.Exentos->Modelo().setData(p.Exentos->Modelo().index(fila, columna), QString::fromLatin1(texto), Qt::EditRole);
    QApplication::processEvents();
  }
};

// The face follows the mark and how the account was read; the flag says whether the exemption
// changed (a reason alone does not change it).
TEST_F(Exenciones, FacesAndTheChangeFlag) {
  auto p = Abra(kOperador, "OPERA", false);
  p->show();
  LeaCuenta(*p, false);
  EXPECT_EQ(CaraDe(*p), kOculta);
  EXPECT_EQ(p->CambioExentos, 0);
  p->chkExenta->setChecked(true);
  EXPECT_EQ(CaraDe(*p), kCompleta);
  EXPECT_FALSE(p->tabla->isVisibleTo(p.get()));
  EXPECT_EQ(p->CambioExentos, 1);
  EXPECT_EQ(p->Exentos->CantidadFilas(), 1);
  p->chkExenta->setChecked(false);
  EXPECT_EQ(CaraDe(*p), kOculta);
  EXPECT_TRUE(p->tabla->isVisibleTo(p.get()));
  EXPECT_EQ(p->CambioExentos, 0);

  LeaCuenta(*p, true, {{"MHAC", "01"}, {"ICEL", "02"}});
  EXPECT_EQ(CaraDe(*p), kCompleta);
  EXPECT_EQ(p->CambioExentos, 0);
  EXPECT_EQ(p->ExentaAlMostrar, 1);
  ASSERT_EQ(p->Exentos->CantidadFilas(), 3);
  EXPECT_EQ(p->Exentos->Texto(1, CIMACUEN::kControl), "1");
  EXPECT_EQ(p->Exentos->Texto(2, CIMACUEN::kControl), "0");
  p->txtMotivo->setText(QStringLiteral("solo el motivo"));
  EXPECT_EQ(p->CambioExentos, 0);
  emit p->txtnum_ofi->textEdited(QStringLiteral("DGT-2026-1"));
  EXPECT_EQ(p->CambioExentos, 1);
  p->CambioExentos = 0;
  p->chkExenta->setChecked(false);
  EXPECT_EQ(CaraDe(*p), kMotivo);
  EXPECT_TRUE(p->txtMotivo->isEnabled());
  EXPECT_EQ(p->CambioExentos, 1);
}

// Each refusal names the cell's fault; the cell keeps what it held and stays current.
TEST_F(Exenciones, CellsAreRefusedOneByOne) {
  auto p = Abra(kOperador, "OPERA", false);
  LeaCuenta(*p, true, {{"MHAC", "01"}});
  const struct {
    int columna;
    const char* texto;
    std::vector<std::vector<std::string>> existe;  // the code's lookup, when it is sent
    const char* aviso;
    std::string sql;
  } casos[] = {
      {CIMACUEN::kEmisor, "  ", {}, "Debe de Indicar el Emisor", ""},
      {CIMACUEN::kEmisor, "NADIE", {{"0"}}, "Emisor digitado no existe",
       "select count(*) from marbo..CEMISORE where nem_emi = 'NADIE'"},
      {CIMACUEN::kEmisor, "MHAC", {{"1"}}, nullptr, "select count(*) from marbo..CEMISORE where nem_emi = 'MHAC'"},
      {CIMACUEN::kMoneda, "", {}, "Debe de Indicar la Moneda", ""},
      {CIMACUEN::kMoneda, "01", {}, "Ya existe este emisor - moneda registrado", ""},
      {CIMACUEN::kMoneda, "O'1", {{"0"}}, "Moneda digitada no existe",
       "select count(*) from marbo..CEMONEDA where cod_mon = 'O''1'"},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.texto);
    const QString antes = p->Exentos->Texto(1, caso.columna);
    if (!caso.existe.empty()) conexion->EncoleFilas({""}, caso.existe);
    const std::size_t cajas = mensajes.Cajas().size();
    Celda(*p, 1, caso.columna, caso.texto);
    const std::vector<std::string> lotes = LotesNuevos();
    EXPECT_EQ(lotes, caso.sql.empty() ? std::vector<std::string>{} : std::vector<std::string>{caso.sql});
    if (!caso.aviso) {
      EXPECT_EQ(mensajes.Cajas().size(), cajas);
      EXPECT_EQ(p->Exentos->Texto(1, caso.columna), QString::fromLatin1(caso.texto));
      continue;
    }
    ASSERT_EQ(mensajes.Cajas().size(), cajas + 1);
    EXPECT_EQ(mensajes.Cajas().back().texto, QString::fromUtf8(caso.aviso));
    EXPECT_EQ(mensajes.Cajas().back().estilo, plataforma::vbOKOnly);
    EXPECT_EQ(p->Exentos->Texto(1, caso.columna), antes);
    EXPECT_EQ(p->Exentos->ColumnaActual(), caso.columna);
  }
  // The same pair is refused whichever of its cells comes last.
  conexion->EncoleFilas({""}, {{"1"}});
  Celda(*p, 1, CIMACUEN::kMoneda, "02");
  EXPECT_EQ(p->Exentos->CantidadFilas(), 3);  // a complete last row opens the next one
  conexion->EncoleFilas({""}, {{"1"}});
  Celda(*p, 2, CIMACUEN::kMoneda, "01");
  Celda(*p, 2, CIMACUEN::kEmisor, "MHAC");
  EXPECT_EQ(mensajes.Textos().back(), "Ya existe este emisor - moneda registrado");
  EXPECT_EQ(p->Exentos->Texto(2, CIMACUEN::kEmisor), "");
}

// A stored pair goes at once with its audit entry; a row of the screen only leaves the grid;
// the grid never stays without a row.
TEST_F(Exenciones, DeletedLines) {
  auto p = Abra(kOperador, "OPERA", false);
  LeaCuenta(*p, true, {{"MHAC", "01"}});
  p->Exentos->FijeFilaActual(0, 0);
  p->CmdBorraLinea->click();
  EXPECT_EQ(LotesNuevos(),
            (std::vector<std::string>{
                "exec marbo..sp_CUST_pista_bitacora 'VORTA','CIMACUEN','KTL','OPERADOR','Borrado emisor-moneda exenta "
                "cuenta: ALDEB,ALDEB,000888,MHAC-01'",
                "delete marbo..CUENTAS_EMISORES_EXENTOS where nem_dep = 'ALDEB' and nem_suc = 'ALDEB' and cod_cta = "
                "'000' and cod_sub = '888' and nem_emi = 'MHAC' and cod_mon = '01'"}));
  EXPECT_EQ(p->CambioExentos, 1);
  ASSERT_EQ(p->Exentos->CantidadFilas(), 1);
  p->Exentos->FijeTexto(0, CIMACUEN::kEmisor, QStringLiteral("ICEL"));
  p->Exentos->FijeTexto(0, CIMACUEN::kMoneda, QStringLiteral("02"));
  p->Exentos->FijeFilaActual(0, 0);
  p->CmdBorraLinea->click();
  EXPECT_TRUE(LotesNuevos().empty());
  ASSERT_EQ(p->Exentos->CantidadFilas(), 1);
  EXPECT_EQ(p->Exentos->Texto(0, CIMACUEN::kEmisor), "");
  EXPECT_EQ(p->Exentos->Texto(0, CIMACUEN::kControl), "0");
}

// The save sends the whole list packed, or removes the exemption with its reason.
TEST_F(Exenciones, SaveSendsThePackedListOrTheRemoval) {
  auto p = Abra(kOperador, "OPERA", false);
  LeaCuenta(*p, true, {{"MHAC", "01"}, {"ABC", "1"}});
  p->txtMotivo->setText(QStringLiteral("Nuevo oficio"));
  p->CambioExentos = 1;
  conexion->EncoleFilas({"resultado"}, {{"0"}});
  p->GrabeExentos();
  std::string esperado = "exec marbo..sp_CUST_incluye_exentos " + kCuenta888 +
                         ",@cta_exe=1,@num_ofi='DGT-2025-0888',@fec_ven='20271231',@motivo='Nuevo oficio',@borrado=0,"
                         "@cuantos=002,@hilera1='MHAC 010ABC  1 0'";
  for (int i = 2; i <= 17; ++i) esperado += ",@hilera" + std::to_string(i) + "=null";
  EXPECT_EQ(LotesNuevos(), std::vector<std::string>{esperado});
  EXPECT_EQ(mensajes.Textos().back(), "Cuenta exenta se modificó correctamente");

  p->chkExenta->setChecked(false);
  p->txtMotivo->setText(QStringLiteral("Vencido"));
  conexion->EncoleFilas({"resultado"}, {{"1"}});
  p->GrabeExentos();
  EXPECT_EQ(LotesNuevos(),
            std::vector<std::string>{"exec marbo..sp_CUST_elimina_exentos " + kCuenta888 + ",@motivo='Vencido'"});
  EXPECT_EQ(mensajes.Textos().back(), "Se presentó un error al eliminar cuenta exenta");
  EXPECT_EQ(mensajes.Beeps(), 1);
}

// More pairs than the texts hold: the save is refused before anything is written.
TEST_F(Exenciones, TooManyPairsRefuseTheSave) {
  auto p = Abra(kOperador, "OPERA", false);
  std::vector<std::vector<std::string>> pares;
  for (int i = 0; i < 528; ++i) pares.push_back({"E" + std::to_string(1000 + i), "01"});
  LeaCuenta(*p, true, pares);
  p->CambioExentos = 1;
  p->txtMotivo->setText(QStringLiteral("Muchos"));
  mensajes.Responda(plataforma::vbYes);
  conexion->EncoleFilas({""}, {{"1"}});
  Pulse(*p, "almacenar");
  EXPECT_EQ(LotesNuevos(), std::vector<std::string>{"select count(*) from marbo..CECUENTA where nem_dep = 'ALDEB' and "
                                                    "nem_suc = 'ALDEB' and cod_cta = '000' and cod_sub = '888'"});
  EXPECT_EQ(mensajes.Textos().back(), "Excedió máximo de hileras, valor del máximo es: 017");
  EXPECT_EQ(mensajes.Cajas().back().estilo, plataforma::vbQuestion);
  EXPECT_EQ(mensajes.Cajas().back().titulo, "QUADRIS SENTORIA S.A.");
}

}  // namespace cimacuen_exenciones_test_cpp
