// The pickers over stored procedures against the scripted connection: the exact calls, the
// columns shown, the boxes, and what reaches the caller's holders.
#include <gtest/gtest.h>

#include "testing/ImpresionQt.h"

#include <QAction>
#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <memory>

#include "foundation/Globales.h"
#include "foundation/ObjetoGeneral.h"
#include "picklists/CICDDISEST.h"
#include "picklists/CICDDISREG.h"
#include "picklists/CICDOPEDIS.h"
#include "picklists/CICDOPEPEN.h"
#include "picklists/CICDRECHAS.h"
#include "platform/ui/BarraHerramientas.h"
#include "platform/ui/Cuadricula.h"
#include "testing/EntornoFundacion.h"

namespace listas_procedimiento_test_cpp {

std::vector<std::string> Columnas(std::size_t n) {
  std::vector<std::string> c;
  for (std::size_t i = 0; i < n; ++i) c.push_back("c" + std::to_string(i));
  return c;
}

QStringList Titulos(const plataforma::Cuadricula& g) {
  QStringList t;
  for (int c = 0; c < g.CantidadColumnas(); ++c) t << g.model()->headerData(c, Qt::Horizontal).toString();
  return t;
}

class ListasProcedimiento : public pruebas::EntornoFundacion {
 protected:
  static void Pulse(FormaProcedimiento& f, const char* clave) {
    f.Toolbar1->Boton(QString::fromLatin1(clave))->trigger();
  }
  static QStringList Botones(const FormaProcedimiento& f) {
    QStringList b;
    for (int i = 1; i <= f.Toolbar1->CantidadBotones(); ++i)
      b << f.Toolbar1->ClaveBoton(i) + QLatin1Char('=') + f.Toolbar1->Boton(i)->toolTip();
    return b;
  }
};

const std::vector<std::string> kPendiente = {"ALDEB", "NORTE", "000260000013", "13/12/2026", "17/06/2027",
                                             "20000.00", "T270617", "TBILL", "INT", "H"};

TEST_F(ListasProcedimiento, PendientesLlamaSegunDepositanteYTipo) {
  const struct {
    const char* depositante;
    const char* sucursal;
    const char* tipo;
    const char* llamada;
    const char* titulo;
  } casos[] = {
      {"", "", "C", "exec sp_EST_getpendientes NULL, NULL, 'C'",
       "Consulta de operaciones pendientes [C O M P R A S]"},
      {"  ", "X", "V", "exec sp_EST_getpendientes NULL, NULL, 'V'",
       "Consulta de operaciones pendientes [V E N T A S]"},
      {"ALDEB", "ALDEB", "V", "exec sp_EST_getpendientes 'ALDEB','ALDEB','V'",
       "Consulta de operaciones pendientes [V E N T A S]"},
      {"O'B", "NORTE", "x", "exec sp_EST_getpendientes 'O''B','NORTE','x'",
       "Consulta de operaciones pendientes [C O M P R A S]"},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.llamada);
    QLineEdit dep, suc, ope;
    dep.setText(QString::fromLatin1(k.depositante));
    suc.setText(QString::fromLatin1(k.sucursal));
    ObjetoGeneral escogio;
    escogio.hilera = QStringLiteral("SI");
    CICDOPEPEN lista;
    lista.pDepositante = &dep;
    lista.pSucursal = &suc;
    lista.pOperacion = &ope;
    lista.pTipo = QString::fromLatin1(k.tipo);
    lista.pEscogio = &escogio;
    conexion_->EncoleFilas(Columnas(10), {kPendiente, kPendiente});
    lista.show();
    EXPECT_EQ(conexion_->UltimoLote(), k.llamada);
    EXPECT_EQ(lista.windowTitle(), QString::fromUtf8(k.titulo));
    EXPECT_EQ(escogio.hilera, QStringLiteral("NO"));
    EXPECT_EQ(lista.cuadricula->CantidadFilas(), 2);
  }
  CICDOPEPEN lista;
  EXPECT_EQ(lista.cuadricula->objectName(), QStringLiteral("Operaciones"));
  EXPECT_EQ(Titulos(*lista.cuadricula).join(QLatin1Char('|')),
            QString::fromUtf8("Depositante|Sucursal|Operación|Fecha op|Vencimiento|Saldo|Emisión|Instrumento|Mercado|Tipo"));
  EXPECT_EQ(Botones(lista).join(QLatin1Char('|')), QStringLiteral("escoger=Escoger el registro|salir=Finalizar"));
  EXPECT_TRUE(mensajes_.Cajas().empty());
}

TEST_F(ListasProcedimiento, PendientesEscogeUnaFilaOSeQuedaSinElla) {
  const struct {
    int filas;
    const char* accion;  // a key, or "doble" for a double click on a cell
    bool cerrada;
    const char* hilera;
    const char* cajas;  // depositant|branch|operation afterwards
    const char* caja;   // the box shown, if any
  } casos[] = {
      {2, "escoger", true, "SI", "ALDEB|NORTE|000260000013", nullptr},
      {2, "doble", true, "SI", "ALDEB|NORTE|000260000013", nullptr},
      {2, "salir", true, "NO", "ALDEB|ALDEB|", nullptr},
      {2, "otra", true, "NO", "ALDEB|ALDEB|", nullptr},
      {0, "escoger", false, "NO", "ALDEB|ALDEB|", "No ha escogido ningún registro"},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(std::string(k.accion) + " " + std::to_string(k.filas));
    QLineEdit dep(QStringLiteral("ALDEB")), suc(QStringLiteral("ALDEB")), ope;
    ObjetoGeneral escogio;
    CICDOPEPEN lista;
    lista.pDepositante = &dep;
    lista.pSucursal = &suc;
    lista.pOperacion = &ope;
    lista.pTipo = QStringLiteral("C");
    lista.pEscogio = &escogio;
    if (k.filas) conexion_->EncoleFilas(Columnas(10), {kPendiente, kPendiente});
    lista.show();
    const std::size_t cajas = mensajes_.Cajas().size();
    if (k.filas) lista.cuadricula->FijeFilaActual(1, 2);
    if (std::string(k.accion) == "doble")
      emit lista.cuadricula->DobleClicEn(plataforma::kZonaCelda, 1, 2);
    else if (std::string(k.accion) == "otra")
      lista.ProceseOpcion(QStringLiteral("otra"));
    else
      emit lista.Toolbar1->BotonPulsado(QString::fromLatin1(k.accion).toUpper());  // keys lower-cased
    EXPECT_EQ(!lista.isVisible(), k.cerrada);
    EXPECT_EQ(escogio.hilera, QString::fromLatin1(k.hilera));
    EXPECT_EQ(dep.text() + '|' + suc.text() + '|' + ope.text(), QString::fromLatin1(k.cajas));
    if (k.caja) {
      ASSERT_EQ(mensajes_.Cajas().size(), cajas + 1);
      EXPECT_EQ(mensajes_.Textos().back(), QString::fromUtf8(k.caja));
    } else {
      EXPECT_EQ(mensajes_.Cajas().size(), cajas);
    }
  }
}

const std::vector<std::string> kRechazada = {"202600000035", "1", "BOREA", "BOREA",
                                             "BOREALIS CORREDORES DE BOLSA S.A.", "3", "15000.00"};

TEST_F(ListasProcedimiento, RechazadasListaSinEscogerYNoEsModal) {
  const struct {
    const char* depositante;
    const char* sucursal;
    int filas;
    const char* llamada;  // null: nothing sent
    const char* caja;
  } casos[] = {
      {"ALDEB", "ALDEB", 2, " exec custodia..sp_EST_recuperarechazadas 'ALDEB','ALDEB'", nullptr},
      {"BOREA", "BOREA", 0, " exec custodia..sp_EST_recuperarechazadas 'BOREA','BOREA'",
       "No existen operaciones rechazadas"},
      {"x'; drop table t --", "", 0, " exec custodia..sp_EST_recuperarechazadas 'x''; drop table t --',null",
       "No existen operaciones rechazadas"},
      {"", "ALDEB", 0, nullptr, nullptr},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.depositante);
    QLineEdit dep(QString::fromLatin1(k.depositante)), suc(QString::fromLatin1(k.sucursal));
    const std::size_t lotes = conexion_->Lotes().size(), cajas = mensajes_.Cajas().size();
    if (k.filas) conexion_->EncoleFilas(Columnas(7), {kRechazada, kRechazada});
    CICDRECHAS* lista = CICDRECHAS::Abra(&dep, &suc);
    QPointer<CICDRECHAS> guarda(lista);
    EXPECT_FALSE(lista->isModal());
    EXPECT_TRUE(lista->isVisible());
    EXPECT_TRUE(modales_.Mostradas().empty());
    EXPECT_EQ(lista->txDepositante->text(), dep.text());
    EXPECT_EQ(lista->txSucursal->text(), suc.text());
    EXPECT_FALSE(lista->txDepositante->isEnabled());
    EXPECT_FALSE(lista->txSucursal->isEnabled());
    if (k.llamada) {
      ASSERT_EQ(conexion_->Lotes().size(), lotes + 1);
      EXPECT_EQ(conexion_->UltimoLote(), k.llamada);
    } else {
      EXPECT_EQ(conexion_->Lotes().size(), lotes);
    }
    EXPECT_EQ(lista->cuadricula->CantidadFilas(), k.filas);
    EXPECT_EQ(lista->cuadricula->isEnabled(), k.filas > 0 || !k.llamada);
    EXPECT_EQ(mensajes_.Cajas().size(), cajas + (k.caja ? 1 : 0));
    if (k.caja) {
      EXPECT_EQ(mensajes_.Textos().back(), QString::fromUtf8(k.caja));
    }
    if (k.filas) {  // a double click chooses nothing and the list stays
      lista->cuadricula->FijeFilaActual(1, 0);
      emit lista->cuadricula->DobleClicEn(plataforma::kZonaCelda, 1, 0);
      EXPECT_TRUE(lista->isVisible());
      EXPECT_EQ(dep.text(), QString::fromLatin1(k.depositante));
    }
    emit lista->Toolbar1->BotonPulsado(QStringLiteral("Salir"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(guarda.isNull());
  }
  CICDRECHAS lista;
  EXPECT_EQ(lista.cuadricula->objectName(), QStringLiteral("Terceros"));
  EXPECT_EQ(Titulos(*lista.cuadricula).join(QLatin1Char('|')),
            QString::fromUtf8("Operación|Consecutivo|Depositante|Sucursal|Nombre|Denominaciones|Monto"));
  EXPECT_EQ(Botones(lista).join(QLatin1Char('|')), QStringLiteral("salir=Terminar"));
}

// The caller's boxes closed before the list loads: it reads nothing from them and sends nothing.
TEST_F(ListasProcedimiento, RechazadasConElLlamadorCerradoNoLeeNiEscribe) {
  auto dep = std::make_unique<QLineEdit>(QStringLiteral("ALDEB"));
  auto suc = std::make_unique<QLineEdit>(QStringLiteral("ALDEB"));
  CICDRECHAS lista;
  lista.pDepositante = dep.get();
  lista.pSucursal = suc.get();
  dep.reset();
  suc.reset();
  const std::size_t lotes = conexion_->Lotes().size();
  lista.show();
  EXPECT_EQ(lista.txDepositante->text(), QString());
  EXPECT_EQ(conexion_->Lotes().size(), lotes);
}

TEST_F(ListasProcedimiento, RechazadasRevisaLasCajasAlSalir) {
  CICDRECHAS lista;
  const struct {
    const char* depositante;
    const char* respuesta;  // null: no row
    const char* sucursal;
    int beeps;
  } casos[] = {{"ALDEB", "ALDEB", "ALDEB", 0}, {"NADIE", "", "?????", 1}, {"", nullptr, "", 0}};
  for (const auto& k : casos) {
    SCOPED_TRACE(k.depositante);
    const int beeps = mensajes_.Beeps();
    const std::size_t lotes = conexion_->Lotes().size();
    lista.txSucursal->setText(QStringLiteral("VIEJA"));
    lista.txDepositante->setText(QString::fromLatin1(k.depositante));
    if (k.respuesta) conexion_->EncoleFilas({""}, {{k.respuesta}});
    lista.SalgaDepositante();
    EXPECT_EQ(lista.txSucursal->text(), QString::fromLatin1(k.sucursal));
    EXPECT_EQ(mensajes_.Beeps() - beeps, k.beeps);
    if (*k.depositante) {
      EXPECT_EQ(conexion_->UltimoLote(), "select min(nem_suc) from marbo..CEDEPOSI where nem_dep='" +
                                             std::string(k.depositante) + "'");
    } else {
      EXPECT_EQ(conexion_->Lotes().size(), lotes);
    }
  }
  lista.txDepositante->setText(QStringLiteral("ALDEB"));
  lista.txSucursal->setText(QStringLiteral("SUR"));
  const int beeps = mensajes_.Beeps();
  lista.SalgaSucursal();
  EXPECT_EQ(conexion_->UltimoLote(), "select 1 from marbo..CEDEPOSI\r\nwhere nem_dep='ALDEB'\r\nand nem_suc='SUR'");
  EXPECT_EQ(mensajes_.Beeps(), beeps + 1);
  conexion_->EncoleFilas({""}, {{"1"}});
  lista.SalgaSucursal();
  EXPECT_EQ(mensajes_.Beeps(), beeps + 1);
}

const std::vector<std::string> kCandidata = {"202600000063", "000112", "ROJAS UGALDE JOSE", "11/07/2026",
                                             "18/03/2027", "127000.00", "TBILL", "USTESU016290", "1", "1"};
const std::vector<std::string> kCandidataLibre = {"202600000035", "000000", "CUENTA PROPIA", "17/09/2026",
                                                  "18/03/2027", "180000.00", "TBILL", "USTESU016290", "0", "1"};

TEST_F(ListasProcedimiento, CandidatasBuscaPorClienteYOcultaNombresAlaBolsaYAlRegulador) {
  const struct {
    const char* tipo;
    std::int16_t fuente;
    const char* cliente;
    const char* llamada;
    const char* nombre;  // column 3 as shown
  } casos[] = {
      {"PUESTO", 1, "",
       "execute custodia..sp_INT_OpCandidatasVenta\r\n @fuente=1\r\n,@venta='000260000000'\r\n"
       ",@depositante='ALDEB'\r\n,@sucursal='ALDEB'\r\n,@cliente=null",
       "ROJAS UGALDE JOSE"},
      {"BOLSA", 0, " 000112 ",
       "execute custodia..sp_INT_OpCandidatasVenta\r\n @fuente=0\r\n,@venta='000260000000'\r\n"
       ",@depositante='ALDEB'\r\n,@sucursal='ALDEB'\r\n,@cliente='000112'",
       "ACCESO RESTRINGIDO"},
      {"REGUL", 1, "0'1",
       "execute custodia..sp_INT_OpCandidatasVenta\r\n @fuente=1\r\n,@venta='000260000000'\r\n"
       ",@depositante='ALDEB'\r\n,@sucursal='ALDEB'\r\n,@cliente='0''1'",
       "ACCESO RESTRINGIDO"},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.tipo);
    gLineaComandos = QStringLiteral("-uANA -tALDEB -eALDEB -i") + QString::fromLatin1(k.tipo);
    CICDDISEST lista;
    lista.pVenta = QStringLiteral("000260000000");
    lista.pDepositante = lista.pSucursal = QStringLiteral("ALDEB");
    lista.pFuente = k.fuente;
    const std::size_t lotes = conexion_->Lotes().size();
    lista.show();
    EXPECT_EQ(conexion_->Lotes().size(), lotes);  // the list starts empty
    lista.txCliente->setText(QString::fromLatin1(k.cliente));
    conexion_->EncoleFilas(Columnas(10), {kCandidata, kCandidataLibre});
    emit lista.Toolbar1->BotonPulsado(QStringLiteral("Buscar"));
    EXPECT_EQ(conexion_->UltimoLote(), k.llamada);
    ASSERT_EQ(lista.cuadricula->CantidadFilas(), 2);
    EXPECT_EQ(lista.cuadricula->Texto(0, 2), QString::fromLatin1(k.nombre));
    EXPECT_EQ(lista.cuadricula->Texto(0, 8), QStringLiteral("Si"));
    EXPECT_EQ(lista.cuadricula->Texto(1, 8), QStringLiteral("No"));
    EXPECT_EQ(lista.cuadricula->Texto(0, 0), QStringLiteral("202600000063"));
  }
  CICDDISEST lista;
  EXPECT_EQ(Titulos(*lista.cuadricula).join(QLatin1Char('|')),
            QString::fromUtf8("Operación|Cliente|Nombre|Fecha op|Vencimiento|Saldo|Instrumento|ISIN|Pen|Cst"));
  EXPECT_EQ(Botones(lista).join(QLatin1Char('|')),
            QStringLiteral("buscar=Buscar operaciones del cliente |escoger=Escoger el registro|salir=Finalizar"));
  EXPECT_EQ(lista.windowTitle(), QStringLiteral("Operaciones disponibles para la venta"));
  EXPECT_TRUE(mensajes_.Cajas().empty());
}

TEST_F(ListasProcedimiento, CandidatasEscogeSaleOSeQueda) {
  const struct {
    bool filas;
    const char* accion;
    bool cerrada;
    const char* operacion;
    const char* cliente;
    const char* caja;
  } casos[] = {
      {true, "escoger", true, "202600000035", "000000", nullptr},
      {true, "doble", true, "202600000035", "000000", nullptr},
      {true, "salir", true, "", "viejo", nullptr},
      {true, "imprimir", false, "viejo", "viejo", nullptr},
      {false, "escoger", false, "viejo", "viejo", "No ha escogido ningún registro"},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.accion);
    QLineEdit operacion(QStringLiteral("viejo"));
    ObjetoGeneral cliente;
    cliente.Text = QStringLiteral("viejo");
    CICDDISEST lista;
    lista.pOperacion = &operacion;
    lista.pCliente = &cliente;
    lista.show();
    conexion_->EncoleFilas(Columnas(10), k.filas ? std::vector<std::vector<std::string>>{kCandidata, kCandidataLibre}
                                                 : std::vector<std::vector<std::string>>{});
    const std::size_t cajas = mensajes_.Cajas().size();
    emit lista.Toolbar1->BotonPulsado(QStringLiteral("buscar"));
    if (!k.filas) {
      ASSERT_EQ(mensajes_.Cajas().size(), cajas + 1);
      EXPECT_EQ(mensajes_.Textos().back(), QStringLiteral("No hay operaciones disponibles"));
    } else {
      lista.cuadricula->FijeFilaActual(1, 0);
    }
    const std::size_t despues = mensajes_.Cajas().size();
    if (std::string(k.accion) == "doble")
      emit lista.cuadricula->DobleClicEn(plataforma::kZonaCelda, 1, 0);
    else
      lista.ProceseOpcion(QString::fromLatin1(k.accion));
    EXPECT_EQ(!lista.isVisible(), k.cerrada);
    EXPECT_EQ(operacion.text(), QString::fromLatin1(k.operacion));
    EXPECT_EQ(cliente.Text, QString::fromLatin1(k.cliente));
    EXPECT_EQ(mensajes_.Cajas().size(), despues + (k.caja ? 1 : 0));
    if (k.caja) {
      EXPECT_EQ(mensajes_.Textos().back(), QString::fromUtf8(k.caja));
    }
  }
}

TEST_F(ListasProcedimiento, LaCajaDeClienteDeCadaFormaConSuTexto) {
  const struct {
    const char* forma;
    const char* tipo;
    const char* escrito;
    bool existe;
    const char* cliente;  // the box afterwards
    const char* nombre;
  } casos[] = {
      {"CICDDISEST", "BOLSA", "112", true, "000112", "Acceso restringido"},
      {"CICDDISEST", "BOLSA", "999", false, "000999", "Código incorrecto"},
      {"CICDDISEST", "PUESTO", "112", true, "000112", "ROJAS UGALDE JOSE"},
      {"CICDDISEST", "PUESTO", "-3", false, "", ""},
      {"CICDOPEDIS", "REGUL", "000112", true, "000112", "ACCESO RESTRINGIDO"},
      {"CICDOPEDIS", "BOLSA", "0112", true, "000112", "ACCESO RESTRINGIDO"},
      {"CICDOPEDIS", "PUESTO", "112", true, "000112", "ROJAS UGALDE JOSE"},
      {"CICDOPEDIS", "PUESTO", "", false, "", ""},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(std::string(k.forma) + " " + k.tipo + " " + k.escrito);
    gLineaComandos = QStringLiteral("-uANA -tALDEB -eALDEB -i") + QString::fromLatin1(k.tipo);
    std::unique_ptr<FormaConCliente> lista;
    if (std::string(k.forma) == "CICDDISEST")
      lista = std::make_unique<CICDDISEST>();
    else
      lista = std::make_unique<CICDOPEDIS>();
    lista->pDepositante = lista->pSucursal = QStringLiteral("ALDEB");
    lista->show();
    lista->txNombre->setText(QStringLiteral("viejo"));
    lista->txCliente->setText(QString::fromLatin1(k.escrito));
    if (k.existe) conexion_->EncoleFilas({"des_cta"}, {{"ROJAS UGALDE JOSE"}});
    lista->SalgaCliente();
    EXPECT_EQ(lista->txCliente->text(), QString::fromLatin1(k.cliente));
    EXPECT_EQ(lista->txNombre->text(), QString::fromUtf8(k.nombre));
  }
}

TEST_F(ListasProcedimiento, DisponiblesLlamaConLosFiltrosDelLlamador) {
  const struct {
    const char* tipo;
    const char* cliente;
    const char* custodio;
    QVariant fecha;
    const char* llamada;
    const char* nombre;
  } casos[] = {
      {"PUESTO", "012003", "1", QStringLiteral("05/03/2026"),
       "execute sp_INT_OperacionesDisponibles\r\n @depositante='ALDEB'\r\n,@sucursal='ALDEB'\r\n,@cuenta='012'"
       "\r\n,@subcuenta='003'\r\n,@operacion=null\r\n,@emisor='TESUS'\r\n,@instrumento=null\r\n,@serie=null"
       "\r\n,@custodio=1\r\n,@cta_custodio='71235'\r\n,@fecha_referencia='20260305'",
       "ROJAS UGALDE JOSE"},
      {"BOLSA", "", "1; delete from INT_CUSTODIA", QVariant(),
       "execute sp_INT_OperacionesDisponibles\r\n @depositante='ALDEB'\r\n,@sucursal='ALDEB'\r\n,@cuenta=null"
       "\r\n,@subcuenta=null\r\n,@operacion=null\r\n,@emisor='TESUS'\r\n,@instrumento=null\r\n,@serie=null"
       "\r\n,@custodio=null\r\n,@cta_custodio='71235'\r\n,@fecha_referencia=null",
       "ACCESO RESTRINGIDO"},
      {"REGUL", "", " 02 ", QStringLiteral(""),
       "execute sp_INT_OperacionesDisponibles\r\n @depositante='ALDEB'\r\n,@sucursal='ALDEB'\r\n,@cuenta=null"
       "\r\n,@subcuenta=null\r\n,@operacion=null\r\n,@emisor='TESUS'\r\n,@instrumento=null\r\n,@serie=null"
       "\r\n,@custodio=2\r\n,@cta_custodio='71235'\r\n,@fecha_referencia=null",
       "ACCESO RESTRINGIDO"},
      {"PUESTO", "", "", QVariant(),
       "execute sp_INT_OperacionesDisponibles\r\n @depositante='ALDEB'\r\n,@sucursal='ALDEB'\r\n,@cuenta=null"
       "\r\n,@subcuenta=null\r\n,@operacion=null\r\n,@emisor='TESUS'\r\n,@instrumento=null\r\n,@serie=null"
       "\r\n,@custodio=null\r\n,@cta_custodio='71235'\r\n,@fecha_referencia=null",
       "ROJAS UGALDE JOSE"},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.custodio);
    gLineaComandos = QStringLiteral("-uANA -tALDEB -eALDEB -i") + QString::fromLatin1(k.tipo);
    QLineEdit operacion, emisor(QStringLiteral("TESUS")), instrumento, serie, cuenta(QStringLiteral("71235"));
    QLineEdit custodio(QString::fromLatin1(k.custodio)), cliente(QString::fromLatin1(k.cliente));
    CICDOPEDIS lista;
    lista.pDepositante = lista.pSucursal = QStringLiteral("ALDEB");
    lista.pOperacion = &operacion;
    lista.pEmisor = &emisor;
    lista.pInstrumento = &instrumento;
    lista.pSerie = &serie;
    lista.pCustodio = &custodio;
    lista.pCuenta = &cuenta;
    lista.pCliente = &cliente;
    lista.pFecha = k.fecha;
    lista.show();
    EXPECT_EQ(lista.txCliente->text(), cliente.text());
    std::vector<std::string> fila = kCandidata;
    fila.insert(fila.begin() + 9, "100009");
    fila.push_back("71235");
    conexion_->EncoleFilas(Columnas(12), {fila});
    emit lista.Toolbar1->BotonPulsado(QStringLiteral("buscar"));
    EXPECT_EQ(conexion_->UltimoLote(), k.llamada);
    ASSERT_EQ(lista.cuadricula->CantidadFilas(), 1);
    EXPECT_EQ(lista.cuadricula->Texto(0, 2), QString::fromLatin1(k.nombre));
    EXPECT_EQ(lista.cuadricula->Texto(0, 8), QStringLiteral("1"));
  }
  CICDOPEDIS lista;
  EXPECT_EQ(Titulos(*lista.cuadricula).join(QLatin1Char('|')),
            QString::fromUtf8("Operación|Cliente|Nombre|Fecha op|Vencimiento|Saldo|Instrumento|ISIN|Pen|Instrución|"
                              "Custodio|Cta custodio"));
  EXPECT_EQ(Botones(lista).join(QLatin1Char('|')),
            QString::fromUtf8("buscar=Realizar la búsqueda|escoger=Escoger el registro|salir=Finalizar"));
  EXPECT_TRUE(mensajes_.Cajas().empty());
}

TEST_F(ListasProcedimiento, DisponiblesEscogeOperacionClienteYSaldo) {
  const struct {
    bool filas;
    const char* accion;
    bool cerrada;
    const char* cajas;  // operation|client|balance
    const char* caja;
  } casos[] = {
      {true, "escoger", true, "202600000063|000112|127000.00", nullptr},
      {true, "salir", true, "op|cli|-1", nullptr},
      {false, "escoger", false, "op|cli|sal", "No hay ningún registro seleccionado"},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.accion);
    QLineEdit operacion(QStringLiteral("op")), cliente(QStringLiteral("cli"));
    ObjetoGeneral saldo;
    saldo.Text = QStringLiteral("sal");
    CICDOPEDIS lista;
    lista.pOperacion = &operacion;
    lista.pCliente = &cliente;
    lista.pSaldo = &saldo;
    lista.show();
    std::vector<std::string> fila = kCandidata;
    fila.insert(fila.begin() + 9, "100009");
    fila.push_back("71235");
    if (k.filas) conexion_->EncoleFilas(Columnas(12), {fila});
    lista.ProceseOpcion(QStringLiteral("buscar"));
    const std::size_t cajas = mensajes_.Cajas().size();
    lista.ProceseOpcion(QString::fromLatin1(k.accion));
    EXPECT_EQ(!lista.isVisible(), k.cerrada);
    EXPECT_EQ(operacion.text() + '|' + cliente.text() + '|' + saldo.Text, QString::fromLatin1(k.cajas));
    EXPECT_EQ(mensajes_.Cajas().size(), cajas + (k.caja ? 1 : 0));
    if (k.caja) {
      EXPECT_EQ(mensajes_.Textos().back(), QString::fromUtf8(k.caja));
    }
  }
}

TEST_F(ListasProcedimiento, RegionalesListaAlCargarYEscogeSoloLaOperacion) {
  const struct {
    bool filas;
    const char* accion;
    const char* operacion;
  } casos[] = {{true, "escoger", "202600000063"}, {true, "doble", "202600000063"}, {true, "salir", "viejo"},
               {true, "otra", "viejo"}, {false, "escoger", "viejo"}};
  for (const auto& k : casos) {
    SCOPED_TRACE(k.accion);
    QLineEdit operacion(QStringLiteral("viejo"));
    CICDDISREG lista;
    lista.pVenta = QStringLiteral("000260000000");
    lista.pDepositante = QStringLiteral("ALDEB");
    lista.pSucursal = QStringLiteral("NORTE");
    lista.pOperacion = &operacion;
    if (k.filas)
      conexion_->EncoleFilas(Columnas(7), {{"202600000063", "000112", "11/07/2026", "18/03/2027", "127000.00", "TBILL", "1"},
                                           {"202600000035", "000000", "17/09/2026", "18/03/2027", "180000.00", "TBILL", "0"}});
    lista.show();
    EXPECT_EQ(conexion_->UltimoLote(),
              "execute custodia..sp_INT_OpCandidatasVenta\r\n @fuente=1\r\n,@venta='000260000000'\r\n"
              ",@depositante='ALDEB'\r\n,@sucursal='NORTE'");
    if (k.filas) {
      EXPECT_EQ(lista.cuadricula->Texto(0, 6), QStringLiteral("Si"));
      EXPECT_EQ(lista.cuadricula->Texto(1, 6), QStringLiteral("No"));
      lista.cuadricula->FijeFilaActual(0, 0);
    }
    if (std::string(k.accion) == "doble")
      emit lista.cuadricula->DobleClicEn(plataforma::kZonaCelda, 0, 0);
    else
      lista.ProceseOpcion(QString::fromLatin1(k.accion));
    EXPECT_FALSE(lista.isVisible());  // every key closes it
    EXPECT_EQ(operacion.text(), QString::fromLatin1(k.operacion));
  }
  CICDDISREG lista;
  EXPECT_EQ(Titulos(*lista.cuadricula).join(QLatin1Char('|')),
            QString::fromUtf8("Operación|Cliente|Fecha op|Vencimiento|Saldo|Instrumento|Pendiente"));
  EXPECT_EQ(Botones(lista).join(QLatin1Char('|')), QStringLiteral("escoger=Escoger el registro|salir=Finalizar"));
  EXPECT_TRUE(mensajes_.Cajas().empty());
}

}  // namespace listas_procedimiento_test_cpp
