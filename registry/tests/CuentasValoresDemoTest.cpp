// Securities accounts on the demo data of the embedded server: the real login form, rights and
// main window; the screen opened from its menu item and driven as a broker and the exchange's
// direction would, the central registry answered by the stand-in server.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>

#include "foundation/Funciones_Varias.h"
#include "foundation/ModUtil_Sesion.h"
#include "platform/ui/BarraHerramientas.h"
#include "platform/ui/Cuadricula.h"
#include "platform/ui/Mensajes.h"
#include "registry/CIMACUEN.h"
#include "shell/AbridoresMenu.h"
#include "shell/MNUCUSTO.h"
#include "shell/tests/EntornoDemo.h"
#include "foundation/CIUTARCH.h"
#include "foundation/ObjetoGeneral.h"
#include "testing/DocumentosGuionados.h"

namespace cuentas_valores_demo_test_cpp {

const QString kCerrado = QStringLiteral(
    "Cuenta valores no pudo registrarse en Velmor Quadris, sistema se encuentra cerrado o no hay comunicación con "
    "servidor");

class CuentasDemo : public pruebas::EntornoDemo {
 protected:
  void SetUp() override {
    EntornoDemo::SetUp();
    AbridoresMenu::Registre("mnuCIMACUEN", AbridoresMenu::VentanaUnica<CIMACUEN>());
  }
  static void Pulse(CIMACUEN& p, const char* clave) { p.BarraMenu->Boton(QString::fromLatin1(clave))->trigger(); }
  static void Salga(QWidget* caja) {
    QFocusEvent sale(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(caja, &sale);
  }
  static QString Valor(const QString& sql) {
    ModUtil::EjecuteSql(sql);
    const QString v = Funciones_Varias::HayFila() ? Funciones_Varias::DevuelvaColumna(1).trimmed() : QString();
    ModUtil::CanceleResultados();
    return v;
  }
  static void Tipo(CIMACUEN& p, const char* codigo) {
    p.cotip_inv->setCurrentIndex(p.cotip_inv->findText(QString::fromLatin1(codigo), Qt::MatchStartsWith));
  }
  // Types a cell as the user does: the edit is accepted, then the grid moves on.
  static void Celda(CIMACUEN& p, int fila, int columna, const char* texto) {
    p.Exentos->Modelo().setData(p.Exentos->Modelo().index(fila, columna), QString::fromLatin1(texto), Qt::EditRole);
    QApplication::processEvents();
  }
  void Guarde(CIMACUEN& p) {
    mensajes_.Responda(plataforma::vbYes);
    Pulse(p, "almacenar");
  }
};

TEST_F(CuentasDemo, BrokerCreatesAnAccountNamedByTheRegistryOrLeftPendingWhileItIsClosed) {
  IngreseAlMenu(QStringLiteral("corredor"));
  auto* p = AbraDelMenu<CIMACUEN>(QStringLiteral("mnuCIMACUEN"));
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->txDepositante->text(), "ALDEB");
  EXPECT_GT(p->tabla->CantidadFilas(), 10);

  p->txtNum_cta->setText(QStringLiteral("45"));
  Salga(p->txtNum_cta);
  EXPECT_EQ(p->txtNum_cta->text(), "000045");
  EXPECT_EQ(p->txtDigito->text(), "5");
  Tipo(*p, "010");
  p->txNum_ced->setText(QStringLiteral("104440777"));
  Salga(p->txNum_ced);
  EXPECT_EQ(p->txtDescripcion->text(), "CASTRO MENDEZ SOFIA");
  EXPECT_FALSE(p->txtDescripcion->isEnabled());
  EXPECT_EQ(Valor("select count(*) from bursatil..GEBITACO where datos = 'Se realiza consulta para el tipo de persona "
                  "010 - CEDULA DE IDENTIDAD NACIONAL con número de identificación: 104440777 por parte de la "
                  "entidad: ALDEB'"),
            "1");
  Guarde(*p);
  EXPECT_EQ(mensajes_.Textos().back(), "La inclusión de la cuenta valores se realizó correctamente!");
  EXPECT_EQ(Valor("select estado + cuenta from marbo..CECUENTA where nem_dep = 'ALDEB' and cod_cta = '000' and "
                  "cod_sub = '045'"),
            "A021010000000455");
  EXPECT_EQ(Valor("select digito + accion from custodia..REGISTRO_CUENTAS where cuenta = '02101000000045'"), "5A");
  EXPECT_TRUE(p->txtNum_cta->text().isEmpty());

  // With the registry closed the account waits, pending.
  ModUtil::EjecuteSql(QStringLiteral("update custodia..REGISTRO_ESTADO set cerrado = 1"));
  p->txtNum_cta->setText(QStringLiteral("46"));
  Salga(p->txtNum_cta);
  Tipo(*p, "010");
  p->txNum_ced->setText(QStringLiteral("100007649"));
  Salga(p->txNum_ced);
  EXPECT_EQ(p->txtDescripcion->text(), "ROJAS UGALDE JOSE");  // a holder the depositant already has
  const std::size_t cajas = mensajes_.Cajas().size();
  Guarde(*p);
  const std::vector<QString> textos = mensajes_.Textos();
  EXPECT_EQ(std::vector<QString>(textos.begin() + static_cast<long>(cajas), textos.end()),
            (std::vector<QString>{QStringLiteral("Desea guardar los datos de la cuenta valores digitada?"),
                                  QStringLiteral("sistema cerrado"), kCerrado}));
  EXPECT_EQ(Valor("select estado from marbo..CECUENTA where nem_dep = 'ALDEB' and cod_cta = '000' and cod_sub = '046'"),
            "P");
  EXPECT_EQ(p->txtNum_cta->text(), "000046");
}

TEST_F(CuentasDemo, DirectionChangesAnAccountAndItsExemptionWithoutTheRegistry) {
  IngreseAlMenu(QStringLiteral("director"));
  auto* p = AbraDelMenu<CIMACUEN>(QStringLiteral("mnuCIMACUEN"));
  ASSERT_NE(p, nullptr);
  const QString registradas = Valor("select count(*) from custodia..REGISTRO_CUENTAS");
  p->txDepositante->setText(QStringLiteral("ALDEB"));
  Salga(p->txDepositante);
  EXPECT_EQ(p->txSucursal->text(), "ALDEB");
  p->txtNum_cta->setText(QStringLiteral("505"));
  Salga(p->txtNum_cta);
  ASSERT_TRUE(p->CuentaLeida);
  EXPECT_EQ(p->txtDescripcion->text(), "QUESADA JIMENEZ JORGE");

  // Exempt for two pairs under a letter.
  p->chkExenta->setChecked(true);
  EXPECT_TRUE(p->frmExenta->isVisibleTo(p));
  EXPECT_FALSE(p->tabla->isVisibleTo(p));
  Celda(*p, 0, CIMACUEN::kEmisor, "MHAC");
  Celda(*p, 0, CIMACUEN::kMoneda, "01");
  ASSERT_EQ(p->Exentos->CantidadFilas(), 2);
  Celda(*p, 1, CIMACUEN::kEmisor, "ICEL");
  Celda(*p, 1, CIMACUEN::kMoneda, "09");
  EXPECT_EQ(mensajes_.Textos().back(), "Moneda digitada no existe");
  EXPECT_EQ(p->Exentos->Texto(1, CIMACUEN::kMoneda), "");
  Celda(*p, 1, CIMACUEN::kMoneda, "02");
  p->txtnum_ofi->setText(QStringLiteral("DGT-2026-0505"));
  p->txFecha->setText(QStringLiteral("31/12/2027"));
  p->txtMotivo->setText(QStringLiteral("Exención por oficio"));
  Guarde(*p);
  EXPECT_EQ(mensajes_.Textos().back(), "La modificación de la cuenta valores se realizó correctamente!");
  EXPECT_EQ(Valor("select count(*) from marbo..CUENTAS_EMISORES_EXENTOS where nem_dep = 'ALDEB' and cod_sub = '505'"),
            "2");
  EXPECT_EQ(Valor("select convert(char(1), cta_exe) + num_ofi from marbo..CECUENTA where nem_dep = 'ALDEB' and "
                  "cod_sub = '505'"),
            "1DGT-2026-0505");

  // The exemption removed: the reason alone is asked for.
  p->txDepositante->setText(QStringLiteral("ALDEB"));
  Salga(p->txDepositante);
  p->txtNum_cta->setText(QStringLiteral("505"));
  Salga(p->txtNum_cta);
  ASSERT_TRUE(p->chkExenta->isChecked());
  EXPECT_EQ(p->Exentos->CantidadFilas(), 3);
  p->chkExenta->setChecked(false);
  EXPECT_TRUE(p->txtMotivo->isVisibleTo(p));
  EXPECT_FALSE(p->Exentos->isVisibleTo(p));
  p->txtMotivo->clear();
  Guarde(*p);
  EXPECT_EQ(mensajes_.Textos().back(), "Debe incluir motivo del cambio realizado");
  p->txtMotivo->setText(QStringLiteral("Oficio vencido"));
  Guarde(*p);
  EXPECT_EQ(mensajes_.Textos().back(), "La modificación de la cuenta valores se realizó correctamente!");
  EXPECT_EQ(Valor("select count(*) from marbo..CUENTAS_EMISORES_EXENTOS where nem_dep = 'ALDEB' and cod_sub = '505'"),
            "0");
  EXPECT_EQ(Valor("select cta_exe from marbo..CECUENTA where nem_dep = 'ALDEB' and cod_sub = '505'"), "0");
  EXPECT_EQ(Valor("select count(*) from custodia..REGISTRO_CUENTAS"), registradas);
}

// The broker's account list written and read back; an e-mail file with a refused and a skipped
// line loaded.
TEST_F(CuentasDemo, BrokerWritesTheAccountListAndLoadsEmails) {
  pruebas::DocumentosGuionados documentos;
  QTemporaryDir dir;
  IngreseAlMenu(QStringLiteral("corredor"));
  auto* p = AbraDelMenu<CIMACUEN>(QStringLiteral("mnuCIMACUEN"));
  ASSERT_NE(p, nullptr);
  const QString lista = dir.filePath(QStringLiteral("ALDEB.TXT"));
  documentos.Elija(lista);
  Pulse(*p, "ascii");
  QFile leida(lista);
  ASSERT_TRUE(leida.open(QIODevice::ReadOnly));
  const QStringList lineas = QString::fromUtf8(leida.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
  ASSERT_GT(lineas.size(), 10);
  EXPECT_EQ(lineas[0], "Depositante,Sucursal,NumeroCuenta,TipoInversionista,IdInversionista,Estado,Extranjero,"
                       "Residente,CorreoElectonico,Descripcion");
  EXPECT_TRUE(lineas.contains(QStringLiteral(
      "ALDEB,ALDEB,021010000001122,010,100007649,A,0,1,cliente001@correo.example,ROJAS UGALDE JOSE")));
  for (const QString& l : lineas.mid(1)) EXPECT_TRUE(l.startsWith(QStringLiteral("ALDEB,ALDEB,"))) << l.toStdString();
  EXPECT_EQ(mensajes_.Textos().back(), QString::number(lineas.size() - 1) + " registros transferidos exitosamente");

  const QString correos = dir.filePath(QStringLiteral("CUENTASALDEB.csv"));
  QFile f(correos);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("21010000001122,nuevo001@correo.example\r\n021020000001741,ajena@correo.example\r\n021010000002403,\r\n");
  f.close();
  modales_.Guione("CIUTARCH", [correos](QDialog& d) {
    static_cast<CIUTARCH&>(d).pNombreArchivo->Text = correos;
    return 1;
  });
  Pulse(*p, "cargaArchivo");
  const std::vector<QString> textos = mensajes_.Textos();
  EXPECT_EQ(std::vector<QString>(textos.end() - 2, textos.end()),
            (std::vector<QString>{QStringLiteral("La cuenta 021020000001741 no pertenece a ALDEB-ALDEB"),
                                  QStringLiteral("Total de registros procesados 2")}));
  EXPECT_EQ(Valor("select email from marbo..CECUENTA where cuenta = '021010000001122'"), "nuevo001@correo.example");
  EXPECT_EQ(Valor("select email from marbo..CECUENTA where cuenta = '021020000001741'"), "cliente021@correo.example");
}

}  // namespace cuentas_valores_demo_test_cpp
