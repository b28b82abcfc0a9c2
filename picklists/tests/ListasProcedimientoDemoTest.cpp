// The pickers over stored procedures on the demo data of the embedded server, opened directly
// as their callers will, by a broker (ALDEB) and by the exchange: each lists, the user chooses a
// row, and the caller's holders get it.
#include <gtest/gtest.h>

#include "testing/ImpresionQt.h"

#include <QAction>
#include <QLineEdit>
#include <QPointer>

#include "foundation/ObjetoGeneral.h"
#include "picklists/CICDDISEST.h"
#include "picklists/CICDDISREG.h"
#include "picklists/CICDOPEDIS.h"
#include "picklists/CICDOPEPEN.h"
#include "picklists/CICDRECHAS.h"
#include "platform/ui/BarraHerramientas.h"
#include "platform/ui/Cuadricula.h"
#include "platform/ui/EjecutorModal.h"
#include "EntornoListasDemo.h"

namespace listas_procedimiento_demo_test_cpp {

struct Usuario {
  const char* codigo;
  const char* compania;
  const char* tipo;
  const char* nombreCliente;  // the name of client 000112 as this user sees it in the lists
};

const Usuario kUsuarios[] = {
    {"CORREDOR", "ALDEB", "PUEST", "ROJAS UGALDE JOSE"},
    {"OPERADOR", "KTL", "BOLSA", "ACCESO RESTRINGIDO"},
};

int FilaCon(const plataforma::Cuadricula& g, int columna, const QString& valor) {
  for (int f = 0; f < g.CantidadFilas(); ++f)
    if (g.Texto(f, columna).trimmed() == valor) return f;
  return -1;
}

class ListasProcedimientoDemo : public pruebas::EntornoListasDemo {
 protected:
  // The user searches when the form asks for it, picks the row whose operation is `operacion`
  // and chooses it; `revise` looks at the row first.
  void Guione(const char* forma, const char* operacion, int columnaOperacion, bool busca,
              std::function<void(const plataforma::Cuadricula&, int)> revise = {}) {
    modales_.Guione(QString::fromLatin1(forma), [=](QDialog& d) {
      auto& l = dynamic_cast<FormaProcedimiento&>(d);
      d.show();
      if (busca) l.Toolbar1->Boton(QStringLiteral("buscar"))->trigger();
      const int fila = FilaCon(*l.cuadricula, columnaOperacion, QString::fromLatin1(operacion));
      EXPECT_GE(fila, 0) << operacion;
      if (fila < 0) return static_cast<int>(QDialog::Rejected);
      if (revise) revise(*l.cuadricula, fila);
      l.cuadricula->FijeFilaActual(fila, 0);
      l.Toolbar1->Boton(QStringLiteral("escoger"))->trigger();
      return l.result();
    });
  }
};

TEST_F(ListasProcedimientoDemo, CadaUsuarioEscogeEnCadaLista) {
  for (const Usuario& u : kUsuarios) {
    SCOPED_TRACE(u.codigo);
    Ingrese(u.codigo, u.compania, u.tipo);
    const QString nombre = QString::fromUtf8(u.nombreCliente);

    {  // purchases pending for ALDEB, from the purchase-assignment screen's boxes
      QLineEdit dep(QStringLiteral("ALDEB")), suc(QStringLiteral("ALDEB")), ope;
      ObjetoGeneral escogio;
      Guione("CICDOPEPEN", "000260000039", 2, false);
      CICDOPEPEN l;
      l.pDepositante = &dep;
      l.pSucursal = &suc;
      l.pOperacion = &ope;
      l.pTipo = QStringLiteral("C");
      l.pEscogio = &escogio;
      plataforma::MuestreModal(l);
      EXPECT_EQ(dep.text().trimmed() + '|' + suc.text().trimmed() + '|' + ope.text().trimmed(),
                QStringLiteral("ALDEB|ALDEB|000260000039"));
      EXPECT_EQ(escogio.hilera, QStringLiteral("SI"));
    }
    {  // sales of every depositant: the chosen one's depositant and branch come back
      QLineEdit dep, suc, ope;
      ObjetoGeneral escogio;
      Guione("CICDOPEPEN", "000260000013", 2, false);
      CICDOPEPEN l;
      l.pDepositante = &dep;
      l.pSucursal = &suc;
      l.pOperacion = &ope;
      l.pTipo = QStringLiteral("V");
      l.pEscogio = &escogio;
      plataforma::MuestreModal(l);
      EXPECT_EQ(dep.text().trimmed() + '|' + suc.text().trimmed() + '|' + ope.text().trimmed(),
                QStringLiteral("ALDEB|NORTE|000260000013"));
    }
    {  // candidates for ALDEB's sale
      QLineEdit ope;
      ObjetoGeneral cliente;
      Guione("CICDDISEST", "202600000063", 0, true, [&](const plataforma::Cuadricula& g, int f) {
        EXPECT_EQ(g.Texto(f, 2).trimmed(), nombre);
        EXPECT_EQ(g.Texto(f, 8), QStringLiteral("Si"));
      });
      CICDDISEST l;
      l.pVenta = QStringLiteral("000260000000");
      l.pDepositante = l.pSucursal = QStringLiteral("ALDEB");
      l.pFuente = 1;
      l.pOperacion = &ope;
      l.pCliente = &cliente;
      plataforma::MuestreModal(l);
      EXPECT_EQ(ope.text().trimmed(), QStringLiteral("202600000063"));
      EXPECT_EQ(cliente.Text.trimmed(), QStringLiteral("000112"));
    }
    {
      QLineEdit ope;
      Guione("CICDDISREG", "202600000035", 0, false, [](const plataforma::Cuadricula& g, int f) {
        EXPECT_EQ(g.Texto(f, 6), QStringLiteral("No"));
      });
      CICDDISREG l;
      l.pVenta = QStringLiteral("000260000000");
      l.pDepositante = l.pSucursal = QStringLiteral("ALDEB");
      l.pOperacion = &ope;
      plataforma::MuestreModal(l);
      EXPECT_EQ(ope.text().trimmed(), QStringLiteral("202600000035"));
    }
    {  // a client's TESUS positions at custodian 1
      QLineEdit ope, emisor(QStringLiteral("TESUS")), instrumento, serie, custodio(QStringLiteral("1")), cuenta;
      QLineEdit cliente(QStringLiteral("000112"));
      ObjetoGeneral saldo;
      Guione("CICDOPEDIS", "202600000070", 0, true, [&](const plataforma::Cuadricula& g, int f) {
        EXPECT_EQ(g.Texto(f, 2).trimmed(), nombre);
        for (int r = 0; r < g.CantidadFilas(); ++r) EXPECT_EQ(g.Texto(r, 1).trimmed(), QStringLiteral("000112"));
      });
      CICDOPEDIS l;
      l.pDepositante = l.pSucursal = QStringLiteral("ALDEB");
      l.pOperacion = &ope;
      l.pEmisor = &emisor;
      l.pInstrumento = &instrumento;
      l.pSerie = &serie;
      l.pCustodio = &custodio;
      l.pCuenta = &cuenta;
      l.pCliente = &cliente;
      l.pSaldo = &saldo;
      plataforma::MuestreModal(l);
      // what the position has available: 8,000.00 of it are reserved by direct transfer 20
      EXPECT_EQ(ope.text().trimmed() + '|' + cliente.text().trimmed() + '|' + saldo.Text,
                QStringLiteral("202600000070|000112|167000.00"));
    }
    {  // rejected assignments, beside the caller
      QLineEdit dep(QStringLiteral("ALDEB")), suc(QStringLiteral("ALDEB"));
      QPointer<CICDRECHAS> l = CICDRECHAS::Abra(&dep, &suc);
      ASSERT_FALSE(l.isNull());
      EXPECT_EQ(l->cuadricula->CantidadFilas(), 2);
      EXPECT_GE(FilaCon(*l->cuadricula, 4, QStringLiteral("DEPOSITARIA DEL ALTIPLANO S.A.")), 0);
      l->Toolbar1->Boton(QStringLiteral("salir"))->trigger();
    }
    EXPECT_TRUE(mensajes_.Cajas().empty());
  }
}

}  // namespace listas_procedimiento_demo_test_cpp
