// The embedded server's grants of procedures against the screens that send them: every
// maintenance procedure and step a screen sends is granted to the menu item that opens it, and
// every grant names a menu item that opens a screen sending it. A maintenance screen's table is
// read from its engine's own declaration, the screen built on the demo data; what a screen writes
// in its own text is listed with the file that writes it, and the sources are searched so that
// no other file of the programs sends a maintenance procedure or a step unlisted.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <tuple>
#include <vector>

#include "apps/selka/PantallasSelka.h"
#include "apps/vorta/PantallasVorta.h"
#include "foundation/Funciones_Varias_Campos.h"
#include "foundation/Funciones_Varias_Nombres.h"
#include "foundation/claPantalla.h"
#include "intl/assignment/CIMAOPEPEN.h"
#include "intl/instructions/CIMAINSTRU.h"
#include "intl/instructions/CIMAOPECUS.h"
#include "intl/transfers/CIMAANOT.h"
#include "intl/transfers/CIMACLRE.h"
#include "intl/transfers/CIMACLTR.h"
#include "intl/transfers/CIMADEAN.h"
#include "intl/transfers/CIMADETR.h"
#include "intl/transfers/CIMADETVAL.h"
#include "intl/transfers/CIMADTRE.h"
#include "intl/transfers/CIMAMOAN.h"
#include "intl/transfers/CIMATRADIR.h"
#include "intl/transfers/CIMAVALORE.h"
#include "registry/CIMAACCI.h"
#include "registry/CIMADESF.h"
#include "server/Procedimientos.h"
#include "server/dialect/Lexico.h"
#include "server/procedures/Concesiones.h"
#include "server/procedures/Mantenimiento.h"
#include "server/reglas/EscriturasPantallas.h"
#include "shell/AbridoresMenu.h"
#include "shell/tests/EntornoDemo.h"

namespace concesiones_pantallas_test_cpp {

// A maintenance form built as its screen builds it, and its engine.
struct Forma {
  std::unique_ptr<QWidget> ventana;
  claPantalla* motor = nullptr;
};

template <class F, class... Argumentos>
Forma Construya(Argumentos... argumentos) {
  auto forma = std::make_unique<F>(argumentos...);
  claPantalla* motor = &forma->Pantalla;
  return {std::move(forma), motor};
}

// A form whose engine is declared when it loads, loaded as its screen loads it.
template <class F>
Forma Cargada(std::function<void(F&)> antes = {}) {
  Forma forma = Construya<F>();
  auto& f = static_cast<F&>(*forma.ventana);
  if (antes) antes(f);
  f.Cargue();
  return forma;
}

// The engines' forms, each under the menu item whose screen opens it (itself or from its keys).
struct FormaMotor {
  const char* item;
  const char* fuente;
  std::function<Forma()> construya;
};

const std::vector<FormaMotor>& FormasMotor() {
  static const std::vector<FormaMotor> t = {
      {"mnuCIMAOPCU", "intl/instructions/CIMAOPECUS.cpp", [] { return Construya<CIMAOPECUS>(); }},
      {"mnuCIMAINST", "intl/instructions/CIMAINSTRU.cpp",
       [] {
         auto* forma = static_cast<CIMAINSTRU*>(CIMAINSTRU::Nueva());
         return Forma{std::unique_ptr<QWidget>(forma), &forma->CAMPOS};
       }},
      {"mnuCIMAOPPE", "intl/assignment/CIMAOPEPEN.cpp", [] { return Construya<CIMAOPEPEN>(); }},
      {"mnuCIMAANOT", "intl/transfers/CIMAANOT.cpp", [] { return Construya<CIMAANOT>(); }},
      {"mnuCIMAANOT", "intl/transfers/CIMADEAN.cpp",
       [] { return Cargada<CIMADEAN>([](CIMADEAN& f) { f.pAnotacion = 1; }); }},
      {"mnuCIMAMOAN", "intl/transfers/CIMAMOAN.cpp", [] { return Construya<CIMAMOAN>(); }},
      {"mnuCIMAVALO", "intl/transfers/CIMAVALORE.cpp", [] { return Construya<CIMAVALORE>(); }},
      {"mnuCIMAVALO", "intl/transfers/CIMADETVAL.cpp", [] { return Cargada<CIMADETVAL>(); }},
      {"mnuCIMATRDI", "intl/transfers/CIMATRADIR.cpp", [] { return Construya<CIMATRADIR>(); }},
      {"mnuCIMATRDI", "intl/transfers/CIMADETR.cpp", [] { return Construya<CIMADETR>(std::int32_t{10}); }},
      {"mnuCIMATRDI", "intl/transfers/CIMADTRE.cpp", [] { return Construya<CIMADTRE>(std::int32_t{10}); }},
      {"mnuCIMATRDI", "intl/transfers/CIMACLTR.cpp", [] { return Construya<CIMACLTR>(std::int32_t{10}, QString()); }},
      {"mnuCIMATRDI", "intl/transfers/CIMACLRE.cpp",
       [] { return Construya<CIMACLRE>(std::int32_t{10}, QString(), QString()); }},
      {"mnuCIMAACCI", "registry/CIMAACCI.cpp", [] { return Construya<CIMAACCI>(); }},
      {"mnuCIMADESF", "registry/CIMADESF.cpp", [] { return Cargada<CIMADESF>(); }},
  };
  return t;
}

// What a screen writes in its own statements: `pieza` as the file writes it, `nombres` the
// procedures it sends with it.
struct Envio {
  const char* item;
  const char* fuente;
  const char* base;
  const char* pieza;
  std::vector<const char*> nombres;
};

const std::vector<Envio>& Envios() {
  static const std::vector<Envio> t = {
      {"mnuCEMODPEN", "local/capture/CEMODPEN_Grabar.cpp", "marbo", "sp_Alta_CEOPENDI", {"sp_Alta_CEOPENDI"}},
      {"mnuCEMODPEN", "local/capture/CEMODPEN_Grabar.cpp", "marbo", "sp_Cambio_CEOPENDI", {"sp_Cambio_CEOPENDI"}},
      {"mnuCEMODPEN", "local/capture/CEMODPEN_Grabar.cpp", "marbo", "sp_Baja_CEOPENDI", {"sp_Baja_CEOPENDI"}},
      {"mnuCIMAINST", "intl/instructions/CIMAINSTRU_Ciclo.cpp", "custodia", "sp_alta_INT_INSTRUCCION_TMP",
       {"sp_alta_INT_INSTRUCCION_TMP"}},
      {"mnuCIMAVALO", "intl/transfers/CIUTVERVAL.cpp", "custodia", "sp_baja_INT_TMP_TITULO", {"sp_baja_INT_TMP_TITULO"}},
      {"mnuCIMAVALO", "intl/transfers/CIPRCONLOT.cpp", "custodia", "sp_INT_ConfirmaLote", {"sp_INT_ConfirmaLote"}},
      {"mnuCIMAMOAN", "intl/transfers/CIPRTAMA.cpp", "custodia", "_INT_MOV_ANOTACION_",
       {"sp_alta_INT_MOV_ANOTACION_CUPON", "sp_alta_INT_MOV_ANOTACION_TITULO", "sp_alta_INT_MOV_ANOTACION_CUSTODIA",
        "sp_cambio_INT_MOV_ANOTACION_CUPON", "sp_cambio_INT_MOV_ANOTACION_TITULO", "sp_cambio_INT_MOV_ANOTACION_CS",
        "sp_baja_INT_MOV_ANOTACION_CUPON", "sp_baja_INT_MOV_ANOTACION_TITULO", "sp_baja_INT_MOV_ANOTACION_CUSTODIA"}},
      {"mnuCIMAREVE", "intl/assignment/CIPRREVE.cpp", "custodia", "sp_INT_ReversaVencimientos",
       {"sp_INT_ReversaVencimientos"}},
      {"mnuCIMAACCI", "registry/CIMAACCI.cpp", "marbo", "sp_ACC_ConfirmeAccionista", {"sp_ACC_ConfirmeAccionista"}},
      {"mnuCIMAACCI", "registry/CIMAACCI_Vinculos.cpp", "marbo", "_CACCIEMI",
       {"sp_Alta_CACCIEMI", "sp_Cambio_CACCIEMI", "sp_Baja_CACCIEMI"}},
      {"mnuREPORCTA", "repo/account/REPORCTA_Registro.cpp", "custodia", "sp_Incluye_CorreosPendientes",
       {"sp_Incluye_CorreosPendientes"}},
      {"mnuCETRADEP", "local/movements/CETRADEP_Traspaso.cpp", "marbo", "sp_CUST_",
       {"sp_CUST_marca_todo", "sp_CUST_trd_traspaso", "sp_CUST_trd_devolver", "sp_CUST_trd_borrar"}},
      {"mnuCETRADEP", "local/movements/CETRADEP_Pagina.cpp", "marbo", "sp_CUST_marca ", {"sp_CUST_marca"}},
      {"mnuCETRAISI", "local/movements/CETRAISI_Traspaso.cpp", "marbo", "sp_CUST_tri_",
       {"sp_CUST_tri_traspaso", "sp_CUST_tri_efectuar_traspaso", "sp_CUST_tri_devolver", "sp_CUST_tri_borrar"}},
      {"mnuCETRASPA", "local/movements/CETRASPA.cpp", "marbo", "sp_CUST_",
       {"sp_CUST_marca", "sp_CUST_traspaso_cta_todo", "sp_CUST_traspaso_cta_cus"}},
      {"mnuCESALIDA", "local/movements/CESALIDA.cpp", "marbo", "sp_CUST_",
       {"sp_CUST_marca_salida", "sp_CUST_marca_salida_todo", "sp_CUST_libera_marca_salida", "sp_CUST_salida_voluntaria",
        "sp_CUST_salida_volu_todo"}},
      {"mnuCEAPRENT", "local/movements/CEAPRENT.cpp", "marbo", "Entrega_TID",
       {"sp_CUST_AprobarEntrega_TID", "sp_CUST_RechazarEntrega_TID"}},
      {"mnuCETITULO", "local/capture/CETITULO_Grabar.cpp", "marbo", "sp_",
       {"sp_Encabezado", "sp_Encabezado_Cupon", "sp_CUPONES", "sp_AMORTIZA"}},
      {"mnuCETITULO", "local/capture/CETITULO_Borrar.cpp", "marbo", "sp_Borra_Todo", {"sp_Borra_Todo"}},
      {"mnuCEMODPEN", "local/capture/CEMODPEN_Grabar.cpp", "marbo", "sp_Consec", {"sp_Consec"}},
      {"mnuCEMODPEN", "local/capture/CEDENOMI.cpp", "marbo", "sp_Denomina", {"sp_Denomina"}},
      {"mnuCIMACUEN", "registry/CIMACUEN_Cuenta.cpp", "marbo", "_Datos_CECUENTA",
       {"sp_Incluye_Datos_CECUENTA", "sp_Modifica_Datos_CECUENTA"}},
      {"mnuCIMACUEN", "registry/CIMACUEN_Archivos.cpp", "marbo", "sp_AjustaCorreoCuenta", {"sp_AjustaCorreoCuenta"}},
      {"mnuCIMACUEN", "registry/CIMACUEN_Exenciones.cpp", "marbo", "_exentos",
       {"sp_CUST_incluye_exentos", "sp_CUST_elimina_exentos"}},
      {"mnuCIMODCTA", "registry/CIMODCTA.cpp", "marbo", "sp_CUST_procesa_ajuste_ctas", {"sp_CUST_procesa_ajuste_ctas"}},
      {"mnuCIMAACCI", "registry/CIMAACCI_Identificacion.cpp", "marbo", "sp_ACC_ProceseRepresentante",
       {"sp_ACC_ProceseRepresentante"}},
      {"mnuCIMAACCI", "registry/CIMAACCI_Vinculos.cpp", "marbo", "sp_ACC_RelacionAccionistaCta",
       {"sp_ACC_RelacionAccionistaCta"}},
      {"mnuCIMAVALO", "intl/transfers/CIMAVALORE.cpp", "custodia", "sp_INT_AnuleLote", {"sp_INT_AnuleLote"}},
      {"mnuCIMAINST", "intl/instructions/CIMAINSTRU_Ciclo.cpp", "custodia", "sp_INT_AplicaAccionInstru",
       {"sp_INT_AplicaAccionInstru"}},
      // the name put together from its parts
      {"mnuCIMAINST", "intl/instructions/CIMAINSTRU_Ciclo.cpp", "custodia", "custodia..sp_INT_\") +",
       {"sp_INT_AutorizaInstruccion", "sp_INT_AnulaInstruccion"}},
      {"mnuCIMAINST", "intl/instructions/CIPRASIIVE.cpp", "custodia", "sp_INT_OperacionesDisponibles",
       {"sp_INT_OperacionesDisponibles", "sp_INT_AgregaDetalleCompra"}},
      {"mnuCIMAINST", "intl/instructions/CIMAINSTRU_Grabar.cpp", "custodia", "sp_INT_AgregaDetalleCompra",
       {"sp_INT_AgregaDetalleCompra"}},
      {"mnuClear", "intl/instructions/ImportacionClearstream.cpp", "custodia", "INT_INST_CLEARSTREAM_INS",
       {"INT_INST_CLEARSTREAM_INS"}},
      {"mnuCIMAVALO", "intl/transfers/CIUTINGVAL.cpp", "custodia", "sp_INT_AgregueValoresTemporal",
       {"sp_INT_AgregueValoresTemporal"}},
      {"mnuCIMATRDI", "intl/transfers/CIPRASUC.cpp", "custodia", "sp_INT_AsigneClienteTraspaso",
       {"sp_INT_AsigneClienteTraspaso"}},
      {"mnuCIPRASVE", "intl/assignment/CIPRAGROPE.cpp", "custodia", "sp_INT_AsignaOperacionAVenta",
       {"sp_INT_AsignaOperacionAVenta"}},
      {"mnuCIPRASVE", "intl/assignment/CIPRAGRTIT.cpp", "custodia", "sp_INT_AsignaOperacionAVenta",
       {"sp_INT_AsignaOperacionAVenta", "sp_INT_AsignaTituloAVenta", "sp_INT_EliminaOperacionDeVenta",
        "sp_INT_EliminaTituloDeVenta"}},
      {"mnuCIPRASVE", "intl/assignment/CIPRASIVEN.cpp", "custodia", "sp_INT_EliminaOperacionDeVenta",
       {"sp_INT_EliminaOperacionDeVenta"}},
      {"mnuCIPRVEPO", "intl/assignment/CIPRVEPO.cpp", "custodia", "sp_INT_RegistreVentaPosicion",
       {"sp_INT_RegistreVentaPosicion", "sp_INT_ElimineVentaPosicion"}},
      {"mnuCIPRASCO", "intl/assignment/CIPRASICOM_Confirmacion.cpp", "custodia", "sp_INT_Alta_INT_DENOMINACIONES",
       {"sp_INT_Alta_INT_DENOMINACIONES", "sp_EST_PreProcesaVentas", "sp_INT_ActualiceDenominaciones"}},
      {"mnuCIPRASCO", "intl/assignment/CIPRASICOV.cpp", "custodia", "sp_EST_ElimineVentasTemp",
       {"sp_EST_ElimineVentasTemp"}},
      {"mnuCIPRASCO", "intl/assignment/CIPRASICOM_Terceros.cpp", "custodia", "sp_EST_TerceroRechaza",
       {"sp_EST_TerceroRechaza"}},
      {"mnuREPORCTA", "repo/account/REPORCTA_Registro.cpp", "custodia", "sp_TrasladoRecompraCuenta",
       {"sp_TrasladoRecompraCuenta", "sp_DevolucionRecompraCuenta", "sp_RenovarContratos", "sp_AprobarRecCtaInterfaz",
        "sp_RechazarRecCtaInterfaz", "sp_AprobarDevolRecCtaInterfaz", "sp_RechazaDevolRepCtaInterfaz"}},
      {"mnuREPORCTA", "repo/account/REPOROC.cpp", "custodia", "sp_CargaAportesValores",
       {"sp_CargaAportesValores", "sp_CargaAportesEfectivo", "sp_CargaDevolucionesValores",
        "sp_CargaDevolucionesEfectivo"}},
      {"mnuREMANGAR", "repo/guarantees/REMANGAR_Envio.cpp", "bursatil", "sp_Alta_INSTRUCCIONES",
       {"sp_Alta_INSTRUCCIONES"}},
      {"mnuCETITULO", "local/capture/CETITULO_Cargar.cpp", "marbo", "sp_Calcula_Saldo", {"sp_Calcula_Saldo"}},
      {"mnuCEFRAMAC", "local/movements/CEFRAMAC.cpp", "marbo", "sp_CUST_fraccionar_macros",
       {"sp_CUST_fraccionar_macros"}},
      {"mnuCIMODCTA", "registry/CIMODCTA_Carga.cpp", "marbo", "sp_CUST_carga_ajuste_ctas",
       {"sp_CUST_carga_ajuste_ctas"}},
      {"mnuCIMADESF", "registry/CIMADESF_Accionista.cpp", "marbo", "sp_CreaAccionista", {"sp_CreaAccionista"}},
      {"mnuCIMACUEN", "registry/CUENTASWS.cpp", "custodia", "sp_MantenimientoCuentas", {"sp_MantenimientoCuentas"}},
  };
  return t;
}

const char* const kBases[] = {"seguridad", "marbo", "custodia", "bursatil", "estandar", "liquid", "historico", "marbohis"};

using servidor::dialecto::Minusculas;

// A menu item's screen code, as the grants name it.
std::string Codigo(const char* item) { return Minusculas(std::string(item).substr(3)); }

const procedimientos::Concesion* Paso(const std::string& base, const std::string& nombre) {
  for (const procedimientos::Concesion& k : procedimientos::ConcesionesPasos())
    if (servidor::dialecto::IgualesSinCaso(k.base, base) && servidor::dialecto::IgualesSinCaso(k.objeto, nombre))
      return &k;
  return nullptr;
}

// What the server checks a procedure against: the step itself, or the table it maintains.
std::string Objeto(const std::string& base, const std::string& nombre) {
  if (const auto* paso = Paso(base, nombre)) return Minusculas(base + ".." + paso->objeto);
  const std::string tabla = procedimientos::TablaDeMantenimiento(base, nombre);
  return tabla.empty() ? std::string() : Minusculas(base + ".." + tabla);
}

QString LeaFuente(const QString& relativa) {
  QFile archivo(QStringLiteral(VORTA_FUENTES "/") + relativa);
  return archivo.open(QIODevice::ReadOnly) ? QString::fromUtf8(archivo.readAll()) : QString();
}

class ConcesionesPantallas : public pruebas::EntornoDemo {
 protected:
  void SetUp() override {
    EntornoDemo::SetUp();
    PantallasVorta::Registre();
    PantallasSelka::Registre();
    IngreseAlMenu(QStringLiteral("director"));
  }

  // One procedure a screen sends: the menu item that opens it, the file that writes it, its name
  // and what the server checks it against.
  struct Uso {
    std::string item, fuente, nombre, objeto;
  };
  std::vector<Uso> Recoja() {
    std::vector<Uso> usos;
    for (const FormaMotor& f : FormasMotor()) {
      SCOPED_TRACE(f.fuente);
      const std::size_t cajas = mensajes_.Cajas().size();
      const Forma forma = f.construya();
      for (std::size_t i = cajas; i < mensajes_.Cajas().size(); ++i) ADD_FAILURE() << mensajes_.Cajas()[i].texto.toStdString();
      const claPantalla& m = *forma.motor;
      EXPECT_FALSE(m.SP_alta.isEmpty() && m.SP_cambio.isEmpty() && m.SP_baja.isEmpty()) << "maintains nothing";
      for (const QString& sp : {m.SP_alta, m.SP_cambio, m.SP_baja}) {
        if (sp.isEmpty()) continue;
        const std::string objeto = Objeto(m.BaseDatos.toStdString(), sp.toStdString());
        EXPECT_EQ(objeto, Minusculas(m.BaseDatos.toStdString() + ".." + m.tabla.toStdString())) << sp.toStdString();
        usos.push_back({f.item, f.fuente, sp.toStdString(), objeto});
      }
    }
    for (const Envio& e : Envios()) {
      SCOPED_TRACE(e.fuente);
      EXPECT_TRUE(LeaFuente(QString::fromLatin1(e.fuente)).contains(QLatin1String(e.pieza)));
      for (const char* nombre : e.nombres) {
        const std::string enviado = std::string(nombre).substr(0, 30);
        const std::string objeto = Objeto(e.base, enviado);
        EXPECT_FALSE(objeto.empty()) << nombre << " is neither a step nor a maintenance procedure";
        usos.push_back({e.item, e.fuente, enviado, objeto});
      }
    }
    return usos;
  }

  // Each procedure the screens send, by what the server checks it against: the screen codes of
  // the menu items whose screens send it.
  std::map<std::string, std::set<std::string>> Usos() {
    std::map<std::string, std::set<std::string>> usos;
    for (const Uso& u : Recoja()) usos[u.objeto].insert(Codigo(u.item.c_str()));
    return usos;
  }
};

std::map<std::string, const procedimientos::Concesion*> Concedidas() {
  std::map<std::string, const procedimientos::Concesion*> t;
  for (const auto* lista : {&procedimientos::ConcesionesTablas(), &procedimientos::ConcesionesPasos()})
    for (const procedimientos::Concesion& k : *lista) t[Minusculas(std::string(k.base) + ".." + k.objeto)] = &k;
  return t;
}

bool Nombra(const procedimientos::Concesion& k, const std::string& codigo) {
  for (const char* p : k.pantallas)
    if (servidor::dialecto::IgualesSinCaso(p, codigo)) return true;
  return false;
}

// Whatever a screen sends is granted to the menu item that opens it.
TEST_F(ConcesionesPantallas, LoQueCadaPantallaEnviaSeLeConcede) {
  const auto concedidas = Concedidas();
  for (const auto& [objeto, codigos] : Usos()) {
    SCOPED_TRACE(objeto);
    const auto k = concedidas.find(objeto);
    if (k == concedidas.end()) {
      ADD_FAILURE() << "granted to no screen";
      continue;
    }
    for (const std::string& codigo : codigos) EXPECT_TRUE(k->second->soloBolsa || Nombra(*k->second, codigo)) << codigo;
  }
}

// Every grant names a menu item of the programs whose screen sends it; a step of the depository's
// alone is sent by some screen.
TEST_F(ConcesionesPantallas, CadaConcesionNombraUnaPantallaQueLaUsa) {
  const auto usos = Usos();
  for (const auto& [objeto, k] : Concedidas()) {
    SCOPED_TRACE(objeto);
    const auto uso = usos.find(objeto);
    if (uso == usos.end()) {
      ADD_FAILURE() << "sent by no screen";
      continue;
    }
    for (const char* p : k->pantallas) {
      EXPECT_NE(AbridoresMenu::Busque(QStringLiteral("mnu") + QString::fromLatin1(p)), nullptr) << p;
      EXPECT_EQ(uso->second.count(Minusculas(p)), 1u) << p << " does not send it";
    }
  }
}

// Whether a source names a procedure: the whole name, not the start of a longer one.
bool Menciona(const QString& texto, const char* procedimiento) {
  const QRegularExpression nombre(QStringLiteral("\\b") + QLatin1String(procedimiento) + QStringLiteral("\\b"),
                                  QRegularExpression::CaseInsensitiveOption);
  return texto.contains(nombre);
}

// The sources of the programs, their tests left out, relative to the source tree.
QStringList FuentesDeLosProgramas() {
  QStringList fuentes;
  const QString raiz = QStringLiteral(VORTA_FUENTES);
  const QStringList carpetas = {"foundation", "shell", "picklists", "intl", "local", "registry", "repo",
                                "lending", "trust", "apps", "platform"};
  for (const QString& carpeta : carpetas) {
    QDirIterator it(raiz + QLatin1Char('/') + carpeta, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
      const QString relativa = it.next().mid(raiz.size() + 1);
      if (!relativa.contains(QLatin1String("/tests/"))) fuentes << relativa;
    }
  }
  return fuentes;
}

// Forms that no screen opens: a step they name is refused to whoever lacks its screens.
const std::set<QString> kSinPantalla = {QStringLiteral("picklists/CICDOPEDIS.cpp")};

// No file of the programs sends a maintenance procedure or a step that the tables above do not
// list for that file, and only the engines' forms above name their procedures by the engine's rule.
TEST_F(ConcesionesPantallas, NingunaFuenteEnviaSinEstarEnLaTabla) {
  std::set<std::pair<QString, std::string>> listados;
  for (const Uso& u : Recoja()) listados.insert({QString::fromStdString(u.fuente), Minusculas(u.nombre)});
  std::set<QString> motores;
  for (const FormaMotor& f : FormasMotor()) motores.insert(QString::fromLatin1(f.fuente));
  static const QRegularExpression mantenimiento(QStringLiteral(R"(\bsp_(?:alta|cambio|baja)_\w+)"),
                                                QRegularExpression::CaseInsensitiveOption);
  for (const QString& relativa : FuentesDeLosProgramas()) {
    if (relativa.startsWith(QLatin1String("foundation/claPantalla"))) continue;
    SCOPED_TRACE(relativa.toStdString());
    const QString texto = LeaFuente(relativa);
    EXPECT_TRUE(motores.count(relativa) || !texto.contains(QLatin1String("claPantalla::NombreProcedimiento(")));
    for (auto m = mantenimiento.globalMatch(texto); m.hasNext();) {
      const std::string nombre = m.next().captured(0).toStdString().substr(0, 30);
      for (const char* base : kBases)
        EXPECT_TRUE(Objeto(base, nombre).empty() || listados.count({relativa, Minusculas(nombre)}))
            << nombre << " in " << base;
    }
    if (kSinPantalla.count(relativa)) continue;
    for (const procedimientos::Concesion& k : procedimientos::ConcesionesPasos())
      EXPECT_TRUE(!Menciona(texto, k.objeto) || listados.count({relativa, Minusculas(k.objeto)})) << k.objeto;
  }
}

// The procedures the programs name that write nothing: they read, or touch only the login's own
// (its password, its earlier connections ended as it logs in). Every login runs them.
const std::set<std::string>& SinEscrituras() {
  static const std::set<std::string> t = {
      "bursatil..sp_fecha_hora", "bursatil..sp_repo_detgar", "bursatil..sp_repo_gar", "bursatil..sp_repo_garxpla",
      "bursatil..sp_teb_verifica_multiplo", "bursatil..sp_valoriza_aporte_output",
      "custodia..pa_inter_informesaldosemision", "custodia..pa_inter_validasaldoemision",
      "custodia..sp_acc_informelibroaccionistas", "custodia..sp_acc_informemovaccionista",
      "custodia..sp_acc_informemovemisor", "custodia..sp_acc_resumenlibroaccio",
      "custodia..sp_aes_informeaccasamblea", "custodia..sp_aes_informeaccdividendo",
      "custodia..sp_consulta_nombrepersonas", "custodia..sp_datosisinreportocta", "custodia..sp_detallecarterarepcta",
      "custodia..sp_detallesaldodiariorepcta", "custodia..sp_est_getpendientes", "custodia..sp_est_obtienesaldoventa",
      "custodia..sp_est_recuperarechazadas", "custodia..sp_est_valideoperacion",
      "custodia..sp_est_verificaofertacompleta", "custodia..sp_extrae_tipossaldos",
      "custodia..sp_extraeaportespendientes", "custodia..sp_extraecontratosrenovacion",
      "custodia..sp_extraedetreportoscuenta", "custodia..sp_extraedetsaldoreportocta",
      "custodia..sp_extraefactortipocambio", "custodia..sp_extraeisinesrepcta", "custodia..sp_extraemotivostraspasos",
      "custodia..sp_extraereportoscuenta", "custodia..sp_extraesaldoreportocuenta",
      "custodia..sp_extraesaldostraspasos", "custodia..sp_int_aportereportoctaxml",
      "custodia..sp_int_busqueventaposicion", "custodia..sp_int_cantamortizaciones",
      "custodia..sp_int_cantidaddiferente", "custodia..sp_int_consultarecompras",
      "custodia..sp_int_extrae_cuentasanot", "custodia..sp_int_extrae_movimientosanot",
      "custodia..sp_int_extraevencimientos", "custodia..sp_int_extraevencrecompras",
      "custodia..sp_int_infoperacionespend", "custodia..sp_int_informecarteradep",
      "custodia..sp_int_informecarteraxml", "custodia..sp_int_informedetsucfin", "custodia..sp_int_informefactura",
      "custodia..sp_int_informeinstindividual", "custodia..sp_int_informemovcustodia",
      "custodia..sp_int_informemovcustodiaxml", "custodia..sp_int_informeproyeccionvencim",
      "custodia..sp_int_informesaldosnetos", "custodia..sp_int_informetradir", "custodia..sp_int_informevenpen",
      "custodia..sp_int_montocupon", "custodia..sp_int_movimientos_factura", "custodia..sp_int_obtencion_instruccion",
      "custodia..sp_int_opcandidatasventa", "custodia..sp_int_operacionesvendidas",
      "custodia..sp_int_previas_factura", "custodia..sp_int_proximallaveinstrtmp",
      "custodia..sp_int_proximobeneficiario", "custodia..sp_int_titulostraspasados",
      "custodia..sp_int_titulosvendidos", "custodia..sp_int_traigaclientes", "custodia..sp_int_ultimodia",
      "custodia..sp_int_validacompraventa", "custodia..sp_int_valideopventapos",
      "custodia..sp_int_valoresmovanotacion", "custodia..sp_int_valoresmovanotaope",
      "custodia..sp_int_vencimporreversar", "custodia..sp_obtiene_estado_liquidacion", "custodia..sp_util_fechapago",
      "custodia..sp_util_fechatrabajo", "custodia..sp_util_numerodepagos", "custodia..sp_util_perfil",
      "custodia..sp_util_proximafecha", "custodia..sp_valorizareportocuenta", "estandar..sp_me_calcula_dias_plazo",
      "estandar..sp_me_dispoinble_aportes", "estandar..sp_me_retorna_informacion_teb",
      "estandar..sp_pre_info_prestamos", "liquid..sp_imprimenotas", "marbo..sp_acc_compareaccionistacuenta",
      "marbo..sp_cust_cargactatitulo_tid", "marbo..sp_cust_cargatitulo_tid", "marbo..sp_cust_certificados",
      "marbo..sp_cust_consulta_detalle", "marbo..sp_cust_consulta_maeshistorico", "marbo..sp_cust_consulta_operacion",
      "marbo..sp_cust_corte_fecha_maestro", "marbo..sp_cust_datos_de_la_operac_pr",
      "marbo..sp_cust_datos_de_la_operacion", "marbo..sp_cust_datos_instrumentos",
      "marbo..sp_cust_denomin_op_pendientes", "marbo..sp_cust_detalle_operacion",
      "marbo..sp_cust_estados_instrucciones", "marbo..sp_cust_extrae_cuentas_entidad",
      "marbo..sp_cust_extrae_impuesto", "marbo..sp_cust_extrae_oper_fraccionar", "marbo..sp_cust_extrae_oper_isin",
      "marbo..sp_cust_extrae_reco_isin", "marbo..sp_cust_fecha_hora", "marbo..sp_cust_generaisintitulo",
      "marbo..sp_cust_horario_app", "marbo..sp_cust_informemovcustodia", "marbo..sp_cust_maccert_fecha",
      "marbo..sp_cust_maccertif_custod", "marbo..sp_cust_movimiento_operacion", "marbo..sp_cust_obtiene_operacion",
      "marbo..sp_cust_obtienecuenta", "marbo..sp_cust_operaciones_pendientes", "marbo..sp_cust_operaciones_tid",
      "marbo..sp_cust_pista_bitacora", "marbo..sp_cust_reporte_venc_isin", "marbo..sp_cust_reporte_venci_rangos",
      "marbo..sp_cust_reporte_vencimientos", "marbo..sp_cust_reportevencrecompras",
      "marbo..sp_cust_repvencirangosascii", "marbo..sp_cust_resumen_venc_semanal", "marbo..sp_cust_tasa_previa",
      "marbo..sp_cust_trc_obtiene_operacion", "marbo..sp_cust_trd_obtiene_operacion", "marbo..sp_cust_trd_operacion",
      "marbo..sp_cust_trd_verifica_oper", "marbo..sp_cust_tri_obtiene_operacion", "marbo..sp_cust_valfa_macro",
      "marbo..sp_cust_valida_identificacion", "marbo..sp_cust_vencimiento_semanal",
      "marbo..sp_cust_verifica_oper_salida", "marbo..sp_cust_verifica_operacion",
      "marbo..sp_cust_verificaidentificacion", "marbo..sp_entregas_tid", "marbo..sp_entregas_trusk",
      "marbo..sp_horario", "master..sp_cust_dato_operacion_individ", "master..sp_password", "seguridad..sp_acceso",
      "seguridad..sp_cuales_terminales", "seguridad..sp_eliminaconexionprevia",
  };
  return t;
}

// Every registered procedure a source of the programs names is a step tied to the screens that
// send it, a maintenance procedure granted by its table, or one that writes nothing: a new step
// that writes is found here untied.
TEST_F(ConcesionesPantallas, CadaProcedimientoQueEscribeEstaAtadoASusPantallas) {
  std::set<std::string> palabras;
  static const QRegularExpression palabra(QStringLiteral("\\w+"));
  for (const QString& relativa : FuentesDeLosProgramas())
    for (auto m = palabra.globalMatch(LeaFuente(relativa)); m.hasNext();)
      palabras.insert(Minusculas(m.next().captured(0).toStdString()));
  std::set<std::string> libres;
  for (const servidor::Procedimiento* p : servidor::TodosLosProcedimientos()) {
    if (!palabras.count(Minusculas(p->nombre))) continue;
    const std::string nombre = Minusculas(p->base + ".." + p->nombre);
    if (!Objeto(p->base, p->nombre).empty()) {
      EXPECT_EQ(SinEscrituras().count(nombre), 0u) << nombre << " is granted, not free";
      continue;
    }
    EXPECT_EQ(SinEscrituras().count(nombre), 1u) << nombre << " is named by the programs and tied to no screen";
    libres.insert(nombre);
  }
  for (const std::string& nombre : SinEscrituras()) EXPECT_EQ(libres.count(nombre), 1u) << nombre << " is named by no program";
}

// What a form types, in the map's terms: its modes as its bar offers them (an insert only where
// some field is typed; an insert or change only where its save shows), its columns typed in each
// mode, and, inserting, the columns of its table it sends untyped.
std::string Escritura(const procedimientos::EscrituraPantalla& e) {
  std::string t = std::string(e.base) + ".." + e.tabla + " by " + e.pantalla + " (" + e.proceso + "):";
  for (const auto& [modo, nombre] : {std::pair<unsigned, const char*>{procedimientos::EscrituraPantalla::kAlta, " alta"},
                                     {procedimientos::EscrituraPantalla::kCambio, " cambio"},
                                     {procedimientos::EscrituraPantalla::kBaja, " baja"}})
    if (e.modos & modo) t += nombre;
  for (const auto& [nombre, columnas] : {std::pair{" I:", &e.alIncluir}, std::pair{" M:", &e.alModificar}}) {
    t += nombre;
    for (const char* c : *columnas) t += std::string(c) + ",";
  }
  t += " D:";
  for (const procedimientos::ValorAlIncluir& v : e.alIncluirDa) t += std::string(v.columna) + ",";
  return t;
}

// A form as a user sees it: what it types, and what it sends for each column it does not type when
// inserting, as entering the insert leaves it.
struct Observacion {
  std::string escritura;
  std::map<std::string, std::string> valores;
};

Observacion Observada(const char* item, claPantalla& m) {
  const auto visible = [&m](const char* boton) {
    const QAction* a = m.BarraMenu ? m.BarraMenu->Boton(QString::fromLatin1(boton)) : nullptr;
    return a && a->isVisible() && a->isEnabled();
  };
  const QAction* grabar = m.BarraMenu ? m.BarraMenu->Boton(QStringLiteral("grabar")) : nullptr;
  const bool graba = !grabar || grabar->isVisible();
  std::vector<std::string> alIncluir, alModificar;
  for (const auto& c : m.Campo) {
    if (!c->Pertenece()) continue;
    if (c->Incluible) alIncluir.push_back(c->Campo.toStdString());
    if (c->Modificable) alModificar.push_back(c->Campo.toStdString());
  }
  using E = procedimientos::EscrituraPantalla;
  const unsigned modos =
      (graba && !alIncluir.empty() && (visible("agregar") || visible("importar")) ? E::kAlta : 0u) |
      (graba && visible("modificar") ? E::kCambio : 0u) | (visible("borrar") ? E::kBaja : 0u);
  Observacion o;
  std::vector<std::string> dadas;
  if (modos & E::kAlta) {
    m.CambieModo(QStringLiteral("I"));
    for (const auto& c : m.Campo) {
      if (!c->Pertenece() || c->Incluible || c->Tipo() == QLatin1String("TS") || c->Tipo() == QLatin1String("E"))
        continue;
      dadas.push_back(c->Campo.toStdString());
      o.valores[dadas.back()] = Funciones_Varias::ValorSqlCampo(*c).toStdString();
    }
  }
  const auto nombres = [](const std::vector<std::string>& v) {
    std::vector<const char*> t;
    for (const std::string& c : v) t.push_back(c.c_str());
    return t;
  };
  std::vector<procedimientos::ValorAlIncluir> alIncluirDa;
  for (const std::string& c : dadas) alIncluirDa.push_back({c.c_str(), nullptr});
  const std::string base = m.BaseDatos.toStdString(), tabla = m.tabla.toStdString(), proceso = m.proceso.toStdString();
  const std::string pantalla = std::string(item).substr(3);
  E e{base.c_str(), tabla.c_str(), pantalla.c_str(), proceso.c_str(), modos, nombres(alIncluir), nombres(alModificar)};
  e.alIncluirDa = alIncluirDa;
  o.escritura = modos ? Escritura(e) : std::string();
  return o;
}

// A demo user of each company kind and profile, as the screens tell them apart.
struct UsuarioDemo {
  const char* login;
  unsigned empresa;
  const char* perfil;
};

const std::vector<UsuarioDemo>& UsuariosDemo() {
  using E = procedimientos::EscrituraPantalla;
  static const std::vector<UsuarioDemo> t = {
      {"DIRECTOR", E::kBolsa, "CEDIR"},        {"OPERADOR", E::kBolsa, "OPERA"},
      {"FIRMANTE", E::kBolsa, "FIRMA"},        {"INTERNAC", E::kBolsa, "CEINT"},
      {"CONSULTA", E::kBolsa, "GCONS"},        {"SUPERVIS", E::kRegulador, "COSUG"},
      {"CORREDOR", E::kParticipante, "CORRE"}, {"GERENTEP", E::kParticipante, "QVDGE"},
      {"DEPOSITA", E::kParticipante, "OPDEP"}, {"EMISOR", E::kEmisor, "EMISO"},
      {"EMIALIM", E::kEmisor, "OPEMI"},        {"SAFIHOR", E::kEmisor, "OPESA"},
      {"FIDUCIA", E::kFideicomiso, "QVDDI"},   {"APROBADO", E::kFideicomiso, "APROB"},
  };
  return t;
}

// Every engine form, built as a user of each company kind and profile sees it, types what the
// server's map offers that user, and the map offers nothing that no form types for that user (what a
// screen's code sets, and what it writes by its own calls, its end-to-end save checks with the
// server holding the generic procedures to the map); where the map names the literal a form sends
// untyped when inserting, the form sends it.
TEST_F(ConcesionesPantallas, LoQueCadaPantallaTecleaEstaEnElMapa) {
  for (const UsuarioDemo& u : UsuariosDemo()) {
    SCOPED_TRACE(u.login);
    IngreseAlMenu(QString::fromLatin1(u.login));
    ASSERT_EQ(Funciones_Varias::ConsultePerfil(QString::fromLatin1(u.login), QStringLiteral("VORTA")).trimmed(),
              QString::fromLatin1(u.perfil));
    std::multiset<std::string> observadas, mapa;
    std::map<std::string, std::map<std::string, std::string>> valores;
    for (const FormaMotor& f : FormasMotor()) {
      const Forma forma = f.construya();
      const Observacion o = Observada(f.item, *forma.motor);
      if (o.escritura.empty()) continue;
      observadas.insert(o.escritura);
      valores[o.escritura] = o.valores;
    }
    for (const procedimientos::EscrituraPantalla& e : procedimientos::EscriturasPantallas()) {
      if (e.porLlamadas || !procedimientos::OfreceA(e, u.empresa, u.perfil)) continue;
      mapa.insert(Escritura(e));
      for (const procedimientos::ValorAlIncluir& v : e.alIncluirDa)
        if (v.valor && valores.count(Escritura(e)))
          EXPECT_EQ(valores[Escritura(e)][v.columna], v.valor) << e.tabla << "." << v.columna;
    }
    for (const std::string& o : observadas) EXPECT_EQ(mapa.count(o), observadas.count(o)) << "the map lacks: " << o;
    for (const std::string& e : mapa) EXPECT_EQ(observadas.count(e), mapa.count(e)) << "no form types: " << e;
  }
}

// To whom a row of the map is offered, when not to everyone: ", to the exchange", ", not to `GCONS`".
std::string AQuien(const procedimientos::EscrituraPantalla& e) {
  using E = procedimientos::EscrituraPantalla;
  std::string t;
  if (e.empresas != E::kTodas)
    for (const auto& [empresa, nombre] :
         {std::pair<unsigned, const char*>{E::kBolsa, "the exchange"}, {E::kRegulador, "the regulator"},
          {E::kParticipante, "participants"}, {E::kEmisor, "issuers"}, {E::kFideicomiso, "the trust"}})
      if (e.empresas & empresa) t += (t.empty() ? ", to " : ", ") + std::string(nombre);
  for (const char* p : e.sinPerfiles) t += (p == e.sinPerfiles.front() ? ", not to `" : ", `") + std::string(p) + "`";
  return t;
}

// The modes a form offers the login now in the menu, as its bar shows them (a button hidden or
// disabled offers nothing), by the menu item that opens it and its table.
std::multiset<std::string> ModosOfrecidos() {
  std::multiset<std::string> t;
  for (const FormaMotor& f : FormasMotor()) {
    const Forma forma = f.construya();
    const claPantalla& m = *forma.motor;
    const auto ofrece = [&m](const char* boton) {
      const QAction* a = m.BarraMenu ? m.BarraMenu->Boton(QString::fromLatin1(boton)) : nullptr;
      return a && a->isVisible() && a->isEnabled();
    };
    const bool teclea = std::any_of(m.Campo.begin(), m.Campo.end(), [](const auto& c) { return c->Pertenece() && c->Incluible; });
    std::string modos = std::string(f.item).substr(3) + " " + m.tabla.toStdString() + ":";
    if (teclea && (ofrece("agregar") || ofrece("importar"))) modos += " alta";
    if (ofrece("modificar")) modos += " cambio";
    if (ofrece("borrar")) modos += " baja";
    t.insert(modos);
  }
  return t;
}

// The same by the server: the map's modes of each form that the server lets the login take.
std::multiset<std::string> ModosDelMapa(const servidor::IdentidadLogin& s) {
  using E = procedimientos::EscrituraPantalla;
  std::string perfil;
  for (const auto& [sistema, p] : s.perfilesDe)
    if (sistema == "VORTA") perfil = p;
  // a form the map splits by company kind or profile: the modes of the rows offered to the login
  std::map<std::string, unsigned> porForma;
  for (const E& e : procedimientos::EscriturasPantallas()) {
    if (e.porLlamadas) continue;
    unsigned& modos = porForma[std::string(e.pantalla) + " " + e.tabla + ":"];
    if (procedimientos::OfreceA(e, s.EsBolsa() ? E::kBolsa : E::kParticipante, perfil) &&
        s.TienePantalla(e.pantalla))
      modos |= e.modos;
  }
  std::multiset<std::string> t;
  for (const auto& [forma, modos] : porForma) {
    std::string texto = forma;
    for (const auto& [modo, nombre] : {std::pair<unsigned, const char*>{E::kAlta, " alta"}, {E::kCambio, " cambio"},
                                       {E::kBaja, " baja"}})
      if (modos & modo) texto += nombre;
    t.insert(texto);
  }
  return t;
}

// What each form offers a participant and the depository's query login is what the server lets
// them take through it: a mode the bar hides from a company or a profile, the server refuses.
// Every form is built, as if the login held every screen.
TEST_F(ConcesionesPantallas, LoQueCadaPantallaOfreceAlLoginEsLoQueElServidorLeDeja) {
  for (const auto& [usuario, rol, perfil] : {std::tuple{"corredor", servidor::Rol::Participante, "CORRE"},
                                             std::tuple{"consulta", servidor::Rol::Bolsa, "GCONS"}}) {
    SCOPED_TRACE(usuario);
    servidor::IdentidadLogin s;
    s.rol = rol;
    s.perfilesDe.insert({"VORTA", perfil});
    for (const procedimientos::EscrituraPantalla& e : procedimientos::EscriturasPantallas())
      if (!s.TienePantalla(e.pantalla)) s.pantallas.push_back(e.pantalla);
    IngreseAlMenu(QString::fromLatin1(usuario));
    EXPECT_EQ(ModosOfrecidos(), ModosDelMapa(s));
  }
}

// The map, as server/README.md shows it: a table a database between its marks.
TEST_F(ConcesionesPantallas, ElReadmeMuestraLoQueCadaPantallaTeclea) {
  const std::string readme = LeaFuente(QStringLiteral("server/README.md")).toStdString();
  std::map<std::string, std::string> bases;
  const auto columnas = [](const std::vector<const char*>& v) {
    std::string t;
    for (const char* c : v) t += (t.empty() ? "`" : ", `") + std::string(c) + "`";
    return t;
  };
  for (const procedimientos::EscrituraPantalla& e : procedimientos::EscriturasPantallas()) {
    using E = procedimientos::EscrituraPantalla;
    std::string& tabla = bases[e.base];
    if (tabla.empty())
      tabla = "| table | screen (process) | inserts, typing | modifies, typing | deletes |\n| --- | --- | --- | --- | --- |\n";
    const std::string fijadas = e.alFijar.empty() ? "" : "; its code sets " + columnas(e.alFijar);
    std::string dadas;
    for (const procedimientos::ValorAlIncluir& v : e.alIncluirDa)
      dadas += (dadas.empty() ? "; sends `" : ", `") + std::string(v.columna) + "` " +
               (v.valor ? "`" + std::string(v.valor) + "`" : std::string("from its code"));
    tabla += "| `" + std::string(e.tabla) + "` | `" + e.pantalla + "` (`" + e.proceso + "`)" +
             (e.porLlamadas ? " by its own calls" : "") + AQuien(e) + " | " +
             (e.modos & E::kAlta ? columnas(e.alIncluir) + dadas : "no") + " | " +
             (e.modos & E::kCambio ? (e.alModificar.empty() ? "nothing" : columnas(e.alModificar)) + fijadas : "no") +
             " | " + (e.modos & E::kBaja ? "yes" : "no") + " |\n";
  }
  for (const auto& [base, tabla] : bases) {
    SCOPED_TRACE(base);
    const std::string inicio = "<!-- pantallas de " + base + " -->\n", fin = "<!-- fin de las pantallas de " + base + " -->";
    const auto desde = readme.find(inicio), hasta = readme.find(fin);
    if (desde == std::string::npos || hasta == std::string::npos ||
        readme.substr(desde + inicio.size(), hasta - desde - inicio.size()) != tabla)
      ADD_FAILURE() << "server/README.md must hold, between " << inicio << "and " << fin << ":\n" << tabla;
  }
}

}  // namespace concesiones_pantallas_test_cpp
