#include <gtest/gtest.h>

#include "testing/ImpresionQt.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <cstring>

#include "foundation/CERUTINA.h"
#include "foundation/CIUTESCO.h"
#include "foundation/ObjetoGeneral.h"
#include "foundation/Globales.h"
#include "foundation/tests/ConexionInstalada.h"
#include "intl/transfers/CIMATRADIR.h"
#include "intl/transfers/CIPRASUC.h"
#include "picklists/EtiquetaClic.h"
#include "platform/ui/BarraHerramientas.h"
#include "platform/ui/Cuadricula.h"
#include "platform/ui/Mensajes.h"
#include "shell/GeUsuMan.h"
#include "shell/GlobalesConsola.h"
#include "testing/Geometria.h"
#include "testing/ServiciosGuionados.h"

namespace cimatradir_test_cpp {

const char* const kCorredor = "-uCORREDOR -tALDEB -eALDEB -iPUEST";
const char* const kBoreal = "-uCORRBORE -tBOREA -eBOREA -iPUEST";
const char* const kBolsa = "-uOPERADOR -tKTL -eKTL -iBOLSA";

struct Traspaso {
  const char* numero;
  const char* estado;
  const char* depEnt;
  const char* sucEnt;
  const char* depRec;
  const char* sucRec;
};

const std::vector<std::string> kColumnasRegistro = {
    "traspaso", "fecha_inclusion", "fecha_anulacion", "fecha_recibo", "dep_ent", "suc_ent",
    "dep_rec", "suc_rec", "estado", "origen", "usuario_incluye", "usuario_anula",
    "usuario_recibe", "comentario", "bolsa", "timestamp", "IdMotivo"};

struct PantallaTraspasos : ::testing::Test {
  std::unique_ptr<CIMATRADIR> Abra(const char* linea, bool conMotivos = true) {
    gLineaComandos = QString::fromLatin1(linea);
    gSiglaEmpresa = QStringLiteral("KTL");
    gNombreEmpresa = QStringLiteral("QUADRIS SENTORIA S.A.");
    if (conMotivos)
      conexion->EncoleFilas({"IdMotivo", "descripcion"}, {{"1", "CAMBIO DE CUSTODIO "}, {"02", "SUCESION"}});
    auto p = std::make_unique<CIMATRADIR>();
    lotesAntes = conexion->Lotes().size();
    cajasAntes = mensajes.Cajas().size();
    return p;
  }
  std::vector<std::string> LotesNuevos() const {
    const auto& l = conexion->Lotes();
    return {l.begin() + static_cast<long>(lotesAntes), l.end()};
  }
  std::vector<std::string> Llamadas(const std::string& prefijo) const {
    std::vector<std::string> r;
    for (const auto& l : LotesNuevos())
      if (l.rfind(prefijo, 0) == 0) r.push_back(l);
    return r;
  }
  std::vector<QString> TextosNuevos() const {
    const auto t = mensajes.Textos();
    return {t.begin() + static_cast<long>(cajasAntes), t.end()};
  }
  void SinLiquidacion() { conexion->EncoleFilas({"estado"}, {{"0"}}); }
  // The record read for a change, and the answers of the lookups that follow it.
  void EncoleRegistro(const Traspaso& t) {
    conexion->EncoleFilas(kColumnasRegistro, {{t.numero, "04/12/2026", "", "", t.depEnt, t.sucEnt, t.depRec,
                                               t.sucRec, t.estado, "AES", "CORREDOR", "", "", "NOTA", "0",
                                               "00000000000000AB", "2"}});
    conexion->EncoleFilas({"IdMotivo"}, {{"2"}});
    conexion->Encole({});  // receiver's names
    conexion->Encole({});  // sender's names
  }
  void Autorice(const char* usuario) {
    modales.Guione("GeUsuMan", [usuario](QDialog& d) {
      static_cast<GeUsuMan&>(d).Autorizado->hilera = QString::fromLatin1(usuario);
      return 1;
    });
  }
  static void Salga(QWidget* caja) {
    QFocusEvent sale(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(caja, &sale);
  }
  static void Entre(QWidget* caja) {
    QFocusEvent entra(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(caja, &entra);
  }

  ConexionInstalada conexion;
  pruebas::MensajesGuionados mensajes;
  pruebas::EjecutorModalGuionado modales;
  std::size_t lotesAntes = 0, cajasAntes = 0;
};

const std::string kFija =
    "t.dep_ent=dv.nem_dep and t.suc_ent=dv.nem_suc\r\nand t.dep_rec=dc.nem_dep and t.suc_rec=dc.nem_suc\r\n";

// The exchange sees every transfer; a depositant only its own pair's, and never searches by
// sender. The motive box lists each motive's code left in three, " - " and its description.
TEST_F(PantallaTraspasos, CondicionFijaMotivosYCampos) {
  const struct {
    const char* linea;
    std::string condicion;
    bool remitenteLibre;
  } casos[] = {
      {kBolsa, kFija, true},
      {kCorredor,
       kFija + "and ((t.dep_ent='ALDEB' and t.suc_ent='ALDEB') or \r\n(t.dep_rec='ALDEB' and t.suc_rec='ALDEB'))\r\n",
       false},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.linea);
    conexion->EncoleFilas({"IdMotivo", "descripcion"}, {{"1", "CAMBIO DE CUSTODIO "}, {"02", "SUCESION"}});
    gLineaComandos = QString::fromLatin1(k.linea);
    const std::size_t antes = conexion->Lotes().size();
    CIMATRADIR p;
    EXPECT_EQ(conexion->Lotes()[antes], "exec custodia..sp_ExtraeMotivosTraspasos ");
    EXPECT_EQ(p.Pantalla.Sql_condicion_fija.toStdString(), k.condicion);
    ASSERT_EQ(p.coMotivo->count(), 3);
    EXPECT_EQ(p.coMotivo->itemText(0), "");
    EXPECT_EQ(p.coMotivo->itemText(1), "1   - CAMBIO DE CUSTODIO");
    EXPECT_EQ(p.coMotivo->itemText(2), "02  - SUCESION");
    QStringList nombres;
    for (const auto& c : p.Pantalla.Campo) nombres << c->Objeto->objectName();
    EXPECT_EQ(nombres.join(' '),
              "txTraspaso txFecha_inclusion txFecha_anulacion txFecha_recibo txDep_ent txNombreDepEnt txSuc_ent "
              "txNombreSucEnt txDep_rec txNombreDepRec txSuc_rec txNombreSucRec coEstado txEstado coOrigen "
              "txOrigen txUsuario_incluye txUsuario_anula txUsuario_recibe txComentario veBolsa txTimestamp "
              "coMotivo txMotivo");
    for (int i : {4, 6}) {
      EXPECT_EQ(p.Pantalla.Campo[i]->Consultable, k.remitenteLibre);
      EXPECT_EQ(p.Pantalla.Campo[i]->Incluible, k.remitenteLibre);
      EXPECT_EQ(p.Pantalla.Campo[i]->Modificable, k.remitenteLibre);
    }
    conexion->EncoleFilas({"estado"}, {{"0"}});
    p.ProceseBoton("buscar");
    p.coEstado->setCurrentIndex(3);
    p.coMotivo->setCurrentIndex(2);
    conexion->EncoleFilas({"estado"}, {{"0"}});
    p.ProceseBoton("buscar");
    EXPECT_EQ(conexion->UltimoLote(),
              "select t.traspaso,convert(char(10),t.fecha_inclusion,3),t.dep_ent,t.dep_rec,t.estado from "
              "custodia..INT_TRASPASO_DIRECTO t, marbo..CEDEPOSI dc, marbo..CEDEPOSI dv where " + k.condicion +
                  " and lower(t.estado)='c' and t.IdMotivo=02\r\norder by t.traspaso");
  }
}

TEST_F(PantallaTraspasos, SinMotivosSeCierra) {
  auto p = Abra(kCorredor, false);
  p->show();
  ASSERT_EQ(mensajes.Cajas().size(), 1u);
  EXPECT_EQ(mensajes.Cajas()[0].texto, "No existen motivos de traspasos directos");
  EXPECT_EQ(mensajes.Cajas()[0].estilo, plataforma::vbQuestion);
  EXPECT_EQ(mensajes.Cajas()[0].titulo, "KTL");
  QApplication::processEvents();
  EXPECT_FALSE(p->isVisible());
}

// The close of transfer 4 by the exchange: the whole record read just before, state "C".
const std::string kCierre4 =
    "execute custodia..sp_cambio_INT_TRASPASO_DIRECTO \r\n@traspaso=4,\r\n@fecha_inclusion='20261204',\r\n"
    "@fecha_anulacion=NULL,\r\n@fecha_recibo=NULL,\r\n@dep_ent='ALDEB',\r\n@suc_ent='ALDEB',\r\n"
    "@dep_rec='BOREA',\r\n@suc_rec='BOREA',\r\n@estado='C',\r\n@origen='AES',\r\n"
    "@usuario_incluye='CORREDOR',\r\n@usuario_anula=NULL,\r\n@usuario_recibe=NULL,\r\n@comentario='NOTA',\r\n"
    "@bolsa=0,\r\n@timestamp=0x00000000000000AB,\r\n@IdMotivo=2 \r\n, @sistema='VORTA'\r\n"
    ", @cod_pro='CIMATRDI'\r\n, @usuario='OPERADOR'\r\n, @nem_emp='KTL'\r\n"
    ", @datos_antes=\"MA,INT_TRASPASO_DIRECTO,4,04/12/2026,,,ALDEB,ALDEB,BOREA,BOREA,I,AES,CORREDOR,,,NOTA,0,"
    "00000000000000AB,2\"\r\n"
    ", @datos_despues=\"INT_TRASPASO_DIRECTO,M,4,04/12/2026,ALDEB,ALDEB,BOREA,BOREA,C,AES,CORREDOR,NOTA,0,2\"";

// What one row of a loop does: the state it is saved with ("" none), whether the server refuses
// the save, and whether the working date is read for it.
struct PasoFila {
  Traspaso t;
  const char* guardaEstado;
  bool rechazado = false;
};

// The loops take the first selected row each time, read it, change it and save it through the
// engine; every visited row ends unselected and the bar reaches 100 whatever became of it.
TEST_F(PantallaTraspasos, LazosDeAplicarYAnular) {
  const Traspaso iPropio{"4", "I", "ALDEB", "ALDEB", "BOREA", "BOREA"};
  const Traspaso cPropio{"5", "C", "ALDEB", "ALDEB", "BOREA", "BOREA"};
  const Traspaso aPropio{"8", "A", "BOREA", "BOREA", "ALDEB", "ALDEB"};
  const Traspaso iAjeno{"9", "I", "BOREA", "BOREA", "ALDEB", "ALDEB"};
  const Traspaso cAjeno{"7", "C", "BOREA", "BOREA", "ALDEB", "ALDEB"};
  const Traspaso nPropio{"3", "N", "ALDEB", "ALDEB", "BOREA", "BOREA"};
  const Traspaso mismo{"6", "C", "ALDEB", "ALDEB", "ALDEB", "ALDEB"};
  const struct {
    const char* nombre;
    const char* linea;
    const char* clave;
    std::vector<PasoFila> filas;
    std::vector<QString> mensajes;  // after the question
  } casos[] = {
      {"bolsa cierra, acepta y avisa el aceptado", kBolsa, "aplicar",
       {{iPropio, "C"}, {cPropio, "A"}, {aPropio, ""}},
       {"El traspaso 8 no puede ser procesado, su estado no lo permite"}},
      {"depositante: solo cierra lo que envía y acepta lo que recibe", kCorredor, "aplicar",
       {{iAjeno, ""}, {cPropio, ""}, {iPropio, "C"}, {cAjeno, "A"}},
       {}},
      {"mismo remitente y receptor se acepta", kCorredor, "aplicar", {{mismo, "A"}}, {}},
      {"un guardado rechazado deja su fila y sigue", kBolsa, "aplicar",
       {{iPropio, "C", true}, {cPropio, "A"}},
       {"<servidor>"}},
      {"anula el incluido, devuelve el cerrado, avisa el anulado", kCorredor, "borrar",
       {{iPropio, "N"}, {cPropio, "I"}, {nPropio, ""}},
       {"No puede anular o devolver traspaso 3 pues no está en modo INCLUÍDO ni CERRADO"}},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.nombre);
    auto p = Abra(k.linea);
    for (const PasoFila& f : k.filas)
      p->Traspasos->AgregueFila({f.t.numero, "04/12/26", f.t.depEnt, f.t.depRec, f.t.estado});
    p->Traspasos->SeleccioneFilas(0, p->Traspasos->CantidadFilas() - 1);
    p->coOrigen->setCurrentIndex(2);
    SinLiquidacion();
    mensajes.Responda(plataforma::vbYes);
    Autorice("GERENTEP");
    std::vector<std::string> esperadas;
    for (const PasoFila& f : k.filas) {
      EncoleRegistro(f.t);
      const std::string estado = f.guardaEstado;
      if (estado.empty()) continue;
      if (estado != "C") conexion->EncoleFilas({"fecha"}, {{"14/12/2026"}});
      if (f.rechazado)
        conexion->EncoleMensaje(50000, 16, "El registro fue modificado por otro usuario.");
      else
        conexion->EncoleFilas({"resultado", "mensaje"}, {{"0", "Registro modificado"}});
      // Annulled: date and user; returned: date only; accepted: receipt date and user.
      const std::string anula = estado == "N" || estado == "I" ? "'20261214'" : "NULL";
      const std::string usuarioAnula = estado == "N" ? "'CORREDOR'" : "NULL";
      const std::string recibe = estado == "A" ? "'20261214'" : "NULL";
      const std::string usuario = std::string(k.linea) == kBolsa ? "'OPERADOR'" : "'CORREDOR'";
      esperadas.push_back("@traspaso=" + std::string(f.t.numero) + "|" + estado + "|" + anula + "|" + usuarioAnula +
                          "|" + recibe + "|" + (estado == "A" ? usuario : "NULL"));
    }
    std::vector<int> avance;
    QObject::connect(p->Avance, &QProgressBar::valueChanged, [&](int v) { avance.push_back(v); });
    p->ProceseBoton(k.clave);
    std::vector<std::string> guardadas;
    for (const std::string& l : Llamadas("execute custodia..sp_cambio_INT_TRASPASO_DIRECTO")) {
      const auto estado = l.find("@estado='");
      const auto valor = [&l](const char* nombre) {
        const auto desde = l.find(nombre) + std::strlen(nombre);
        return l.substr(desde, l.find(",\r\n", desde) - desde);
      };
      guardadas.push_back("@traspaso=" + valor("@traspaso=") + "|" + l.substr(estado + 9, 1) + "|" +
                          valor("@fecha_anulacion=") + "|" + valor("@usuario_anula=") + "|" +
                          valor("@fecha_recibo=") + "|" + valor("@usuario_recibe="));
    }
    EXPECT_EQ(guardadas, esperadas);
    if (k.linea == kBolsa && !esperadas.empty() && esperadas[0] == "@traspaso=4|C") {
      EXPECT_EQ(Llamadas("execute custodia..sp_cambio_INT_TRASPASO_DIRECTO").front(), kCierre4);
    }
    auto textos = TextosNuevos();
    ASSERT_FALSE(textos.empty());
    textos.erase(textos.begin());  // the question
    for (QString& t : textos) {
      if (t.startsWith("Error: 50000")) t = "<servidor>";
    }
    EXPECT_EQ(textos, k.mensajes);
    EXPECT_EQ(p->Traspasos->CantidadSeleccionadas(), 0);
    EXPECT_EQ(avance.back(), 100);
    EXPECT_FALSE(p->Avance->isVisible());
    EXPECT_EQ(p->Pantalla.modo, "X");
    EXPECT_EQ(conexion->RespuestasPendientes(), 0u);
  }
}

// The detail's side: from the position, or asked when sender and receiver are one or the caller
// is the exchange; the receiver sees what it receives; a cancelled choice and an annulled
// transfer open nothing.
TEST_F(PantallaTraspasos, DetalleSegunElLado) {
  const struct {
    const char* nombre;
    const char* linea;
    Traspaso t;
    int opcion;  // -1: no chooser expected
    std::vector<QString> mensajes;
    const char* abierta;  // the dialog shown, "" none
  } casos[] = {
      {"remitente de acciones", kCorredor, {"4", "I", "ALDEB", "ALDEB", "BOREA", "BOREA"}, -1, {}, "CIMADETR"},
      {"mismo depositante, cancelado", kCorredor, {"6", "C", "ALDEB", "ALDEB", "ALDEB", "ALDEB"}, 0, {}, ""},
      {"bolsa escoge traspasar", kBolsa, {"4", "I", "ALDEB", "ALDEB", "BOREA", "BOREA"}, 1, {}, "CIMADETR"},
      {"receptor", kBoreal, {"4", "I", "ALDEB", "ALDEB", "BOREA", "BOREA"}, -1, {}, "CIMADETT"},
      {"bolsa escoge recibir", kBolsa, {"4", "I", "ALDEB", "ALDEB", "BOREA", "BOREA"}, 2, {}, "CIMADETT"},
      {"anulado", kCorredor, {"3", "N", "ALDEB", "ALDEB", "BOREA", "BOREA"}, -1,
       {"Traspaso anulado, imposible ver detalle"}, ""},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.nombre);
    auto p = Abra(k.linea);
    p->Traspasos->AgregueFila({k.t.numero, "04/12/26", k.t.depEnt, k.t.depRec, k.t.estado});
    p->Traspasos->FijeFilaActual(0);
    SinLiquidacion();
    EncoleRegistro(k.t);
    const int opcion = k.opcion;
    modales.Guione("CIUTESCO", [opcion](QDialog& d) {
      static_cast<CIUTESCO&>(d).Opcion->Text = QString::number(opcion);
      return 1;
    });
    modales.Guione("CIMADETR", [](QDialog&) { return 0; });
    modales.Guione("CIMADETT", [](QDialog&) { return 0; });
    const std::size_t antes = modales.Mostradas().size();
    p->ProceseBoton("detalle");
    EXPECT_EQ(TextosNuevos(), k.mensajes);
    std::vector<QString> mostradas(modales.Mostradas().begin() + static_cast<long>(antes), modales.Mostradas().end());
    std::vector<QString> esperadas;
    if (k.opcion >= 0) esperadas.push_back("CIUTESCO");
    if (*k.abierta) esperadas.push_back(k.abierta);
    EXPECT_EQ(mostradas, esperadas);
  }
}

// A changed code takes its lowest branch; a typed branch is validated as typed and stays, so a
// transfer to another branch of a depositant can be typed.
TEST_F(PantallaTraspasos, SucursalTecleadaSeRespeta) {
  auto p = Abra(kBolsa);
  SinLiquidacion();
  p->ProceseBoton("agregar");
  for (int i = 0; i < 8; ++i) conexion->EncoleFilas({"a", "b"}, {{"ALDEB", "OFICINA"}});
  Entre(p->txDep_rec);
  p->txDep_rec->setText("ALDEB");
  Salga(p->txDep_rec);
  EXPECT_EQ(p->txSuc_rec->text(), "ALDEB");
  Entre(p->txSuc_rec);
  p->txSuc_rec->setText("NORTE");
  Salga(p->txSuc_rec);
  EXPECT_EQ(p->txSuc_rec->text(), "NORTE");
  Entre(p->txDep_rec);
  Salga(p->txDep_rec);
  EXPECT_EQ(p->txSuc_rec->text(), "NORTE");
  EXPECT_EQ(Llamadas("select min(nem_suc) from marbo..CEDEPOSI where nem_dep='ALDEB'").size(), 2u);
  p->txDep_rec->clear();
  Salga(p->txDep_rec);
  EXPECT_EQ(p->txSuc_rec->text(), "");
}

// The sender's list opens only for the exchange's new transfer; the receiver's while typing one.
TEST_F(PantallaTraspasos, ListasDeDepositantes) {
  const struct {
    const char* linea;
    const char* modo;
    std::vector<QString> abiertas;  // after clicking the sender's, then the receiver's label
  } casos[] = {
      {kBolsa, "agregar", {"CICDDEPOSI", "CICDDEPOSI"}},
      {kCorredor, "agregar", {"CICDDEPOSI"}},
      {kBolsa, "buscar", {}},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(std::string(k.linea) + " " + k.modo);
    auto p = Abra(k.linea);
    SinLiquidacion();
    p->ProceseBoton(k.modo);
    modales.Guione("CICDDEPOSI", [](QDialog&) { return 0; });
    const std::size_t antes = modales.Mostradas().size();
    p->etDep_ent->alClic();
    p->etNem_dep->alClic();
    EXPECT_EQ(std::vector<QString>(modales.Mostradas().begin() + static_cast<long>(antes), modales.Mostradas().end()),
              k.abiertas);
  }
}

// What a shown transfer lets its caller change: the codes only while included (a depositant
// only the receiver's, of what it sends), the note only for the sender of an included one.
TEST_F(PantallaTraspasos, HabilitadoSegunEstadoYPosicion) {
  const struct {
    const char* linea;
    Traspaso t;
    bool remitente, receptor, nota;
  } casos[] = {
      {kBolsa, {"4", "I", "ALDEB", "ALDEB", "BOREA", "BOREA"}, true, true, false},
      {kBolsa, {"5", "C", "ALDEB", "ALDEB", "BOREA", "BOREA"}, false, false, false},
      {kCorredor, {"4", "I", "ALDEB", "ALDEB", "BOREA", "BOREA"}, false, true, true},
      {kCorredor, {"9", "I", "BOREA", "BOREA", "ALDEB", "ALDEB"}, false, false, false},
      {kCorredor, {"5", "C", "ALDEB", "ALDEB", "BOREA", "BOREA"}, false, false, false},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(std::string(k.linea) + " " + k.t.numero);
    auto p = Abra(k.linea);
    p->Traspasos->AgregueFila({k.t.numero, "04/12/26", k.t.depEnt, k.t.depRec, k.t.estado});
    p->Traspasos->FijeFilaActual(0);
    SinLiquidacion();
    EncoleRegistro(k.t);
    p->ProceseBoton("modificar");
    EXPECT_EQ(p->Pantalla.modo, "M");
    EXPECT_EQ(p->txDep_ent->isEnabled(), k.remitente);
    EXPECT_EQ(p->txSuc_ent->isEnabled(), k.remitente);
    EXPECT_EQ(p->txDep_rec->isEnabled(), k.receptor);
    EXPECT_EQ(p->txSuc_rec->isEnabled(), k.receptor);
    EXPECT_EQ(p->txComentario->isEnabled(), k.nota);
    EXPECT_TRUE(p->veBolsa->isEnabled());
    EXPECT_EQ(p->coEstado->currentIndex(), std::string(k.t.estado) == "I" ? 0 : 3);
    EXPECT_EQ(p->coOrigen->currentIndex(), 2);
    EXPECT_EQ(p->coMotivo->currentIndex(), 2);
  }
}

// A depositant's new transfer is always its own: the sender is set on save whatever the boxes
// held; the server gives the number, so the box keeps 0 and the grid is not touched.
TEST_F(PantallaTraspasos, InclusionDeUnDepositante) {
  auto p = Abra(kCorredor);
  SinLiquidacion();
  p->ProceseBoton("agregar");
  EXPECT_EQ(p->coOrigen->currentIndex(), -1);
  EXPECT_EQ(p->txUsuario_incluye->text(), "CORREDOR");
  EXPECT_EQ(p->txTraspaso->text(), "0");
  p->txDep_ent->setText("BOREA");
  p->txDep_rec->setText("BOREA");
  p->txSuc_rec->setText("BOREA");
  p->coOrigen->setCurrentIndex(3);
  p->coMotivo->setCurrentIndex(1);
  SinLiquidacion();
  conexion->EncoleFilas({"resultado", "mensaje"}, {{"0", "Registro incluido"}});
  p->ProceseBoton("grabar");
  const auto altas = Llamadas("execute custodia..sp_alta_INT_TRASPASO_DIRECTO");
  ASSERT_EQ(altas.size(), 1u);
  EXPECT_EQ(altas[0],
            "execute custodia..sp_alta_INT_TRASPASO_DIRECTO \r\n@traspaso=0,\r\n@fecha_inclusion=NULL,\r\n"
            "@fecha_anulacion=NULL,\r\n@fecha_recibo=NULL,\r\n@dep_ent='ALDEB',\r\n@suc_ent='ALDEB',\r\n"
            "@dep_rec='BOREA',\r\n@suc_rec='BOREA',\r\n@estado='',\r\n@origen='FCE',\r\n"
            "@usuario_incluye='CORREDOR',\r\n@usuario_anula=NULL,\r\n@usuario_recibe=NULL,\r\n@comentario=NULL,\r\n"
            "@bolsa=0,\r\n@timestamp=NULL,\r\n@IdMotivo=1 \r\n, @sistema='VORTA'\r\n, @cod_pro='CIMATRDI'\r\n"
            ", @usuario='CORREDOR'\r\n, @nem_emp='ALDEB'\r\n, @datos_antes=null\r\n"
            ", @datos_despues=\"INT_TRASPASO_DIRECTO,I,0,ALDEB,ALDEB,BOREA,BOREA,FCE,CORREDOR,0,1\"");
  EXPECT_EQ(p->Pantalla.modo, "X");
  EXPECT_EQ(p->txTraspaso->text(), "0");
  EXPECT_EQ(p->Traspasos->CantidadFilas(), 0);
}

// A search condition typed in the number box reads no motive; a number does.
TEST_F(PantallaTraspasos, MotivoSoloDeUnNumero) {
  auto p = Abra(kBolsa);
  for (const char* texto : {"<5", "~1,9", "12"}) p->txTraspaso->setText(QString::fromLatin1(texto));
  EXPECT_EQ(LotesNuevos(),
            std::vector<std::string>{"Select IdMotivo from custodia..INT_TRASPASO_DIRECTO where traspaso = 12"});
}

// One client for everything received: only a closed transfer, read again first.
TEST_F(PantallaTraspasos, UnClienteSoloDeUnCerrado) {
  const struct {
    Traspaso t;
    std::vector<QString> mensajes;
    bool abre;
  } casos[] = {
      {{"5", "C", "ALDEB", "ALDEB", "BOREA", "BOREA"}, {}, true},
      {{"4", "I", "ALDEB", "ALDEB", "BOREA", "BOREA"}, {"Solo puede aplicar esta opción a un traspaso CERRADO"}, false},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.t.numero);
    auto p = Abra(kBoreal);
    SinLiquidacion();
    p->ProceseBoton("uno");
    EXPECT_EQ(TextosNuevos(), std::vector<QString>{"No hay ningún registro escogido para ver el detalle"});
    p->Traspasos->AgregueFila({k.t.numero, "04/12/26", k.t.depEnt, k.t.depRec, k.t.estado});
    p->Traspasos->FijeFilaActual(0);
    SinLiquidacion();
    EncoleRegistro(k.t);
    std::int32_t numero = -1;
    modales.Guione("CIPRASUC", [&numero](QDialog& d) {
      numero = static_cast<CIPRASUC&>(d).pTraspaso;
      return 0;
    });
    cajasAntes = mensajes.Cajas().size();
    p->ProceseBoton("uno");
    EXPECT_EQ(TextosNuevos(), k.mensajes);
    EXPECT_EQ(numero, k.abre ? 5 : -1);
    EXPECT_EQ(p->Pantalla.modo, "X");
  }
}

// A click that stops before anything changes: what it shows and what it sent.
TEST_F(PantallaTraspasos, ClicsQueSeDetienen) {
  const Traspaso iPropio{"4", "I", "ALDEB", "ALDEB", "BOREA", "BOREA"};
  const struct {
    const char* nombre;
    const char* linea;
    const char* clave;
    int origen, motivo;
    bool liquidando;
    const char* autoriza;  // null: the dialog is not expected
    std::vector<QString> mensajes;
    int origenDespues;
  } casos[] = {
      {"grabar con custodia internacional", kCorredor, "grabar", 0, 1, false, nullptr,
       {"No se permite realizar traspasos directos de custodia internacional, este proceso se debe realizar por "
        "instrucciones"},
       -1},
      {"grabar sin motivo", kCorredor, "grabar", 2, 0, false, nullptr, {"Debe indicar el motivo del traspaso"}, 2},
      {"aplicar de depositante sin traspaso mostrado", kCorredor, "aplicar", -1, 0, false, nullptr, {}, -1},
      {"aplicar sin autorizador", kBolsa, "aplicar", -1, 0, false, "",
       {"Cerrará todos los traspasos salientes y aceptará los entrantes (a los que tenga acceso de los "
        "seleccionados), ¿desea proceder?",
        "No puede realizar el proceso solicitado sin una clave, favor verifique"},
       -1},
      {"liquidación en curso", kBolsa, "aplicar", -1, 0, true, nullptr,
       {"Se está ejecutando el bloqueo de valores o la liquidación. Por favor espere."}, -1},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.nombre);
    auto p = Abra(k.linea);
    p->Traspasos->AgregueFila({iPropio.numero, "04/12/26", iPropio.depEnt, iPropio.depRec, iPropio.estado});
    p->Traspasos->SeleccioneFilas(0, 0);
    p->coOrigen->setCurrentIndex(k.origen);
    p->coMotivo->setCurrentIndex(k.motivo);
    conexion->EncoleFilas({"estado"}, {{k.liquidando ? "1" : "0"}});
    mensajes.Responda(plataforma::vbYes);
    if (k.autoriza) Autorice(k.autoriza);
    const std::size_t dialogos = modales.Mostradas().size();
    p->ProceseBoton(k.clave);
    EXPECT_EQ(TextosNuevos(), k.mensajes);
    if (!k.mensajes.empty() && (k.liquidando || k.autoriza)) {
      const auto& ultima = mensajes.Cajas().back();
      EXPECT_EQ(ultima.titulo, k.liquidando ? "CLEARING" : "QUADRIS SENTORIA S.A.");
      if (!k.liquidando) {
        EXPECT_EQ(ultima.Icono(), plataforma::vbQuestion);
      }
    }
    EXPECT_EQ(LotesNuevos(), std::vector<std::string>{"execute custodia..sp_obtiene_estado_liquidacion"});
    EXPECT_EQ(modales.Mostradas().size() - dialogos, k.autoriza ? 1u : 0u);
    EXPECT_EQ(p->coOrigen->currentIndex(), k.origenDespues);
    EXPECT_EQ(p->Traspasos->CantidadSeleccionadas(), 1);
  }
}

// The sender's and the receiver's boxes stand in their own frames, each code beside its label and
// its name labelled beside it; the two frames do not cover each other.
TEST_F(PantallaTraspasos, MarcosDeLosDepositantes) {
  auto p = Abra(kBolsa);
  pruebas::Disponga(*p);
  const struct {
    const char* marco;
    QWidget *etDep, *dep, *nombreDep, *etSuc, *suc, *nombreSuc;
  } lados[] = {{"Depositante que traspasa los valores", p->etDep_ent, p->txDep_ent, p->txNombreDepEnt, p->etSuc_ent,
                p->txSuc_ent, p->txNombreSucEnt},
               {"Depositante que recibe los valores", p->etNem_dep, p->txDep_rec, p->txNombreDepRec, p->etNem_suc,
                p->txSuc_rec, p->txNombreSucRec}};
  std::vector<QGroupBox*> marcos;
  for (const auto& l : lados) {
    SCOPED_TRACE(l.marco);
    auto* marco = qobject_cast<QGroupBox*>(l.dep->parentWidget());
    ASSERT_NE(marco, nullptr);
    EXPECT_EQ(marco->title(), QString::fromUtf8(l.marco));
    marcos.push_back(marco);
    for (QWidget* w : {l.etDep, l.nombreDep, l.etSuc, l.suc, l.nombreSuc}) EXPECT_EQ(w->parentWidget(), marco);
    EXPECT_TRUE(pruebas::AlLado(l.etDep, l.dep));
    EXPECT_TRUE(pruebas::AlLado(l.etSuc, l.suc));
    EXPECT_TRUE(pruebas::AlLado(l.dep, l.nombreDep));
    for (QWidget* nombre : {l.nombreDep, l.nombreSuc}) {
      bool nombrado = false;
      for (QLabel* e : marco->findChildren<QLabel*>())
        nombrado = nombrado || (e->buddy() == nombre && e->text() == "Nombre" && pruebas::AlLado(e, nombre));
      EXPECT_TRUE(nombrado) << nombre->objectName().toStdString();
    }
  }
  EXPECT_FALSE(pruebas::SeSolapan(marcos[0], marcos[1]));
  EXPECT_TRUE(pruebas::DentroDeVentana(marcos[1]));
}

}  // namespace cimatradir_test_cpp
