#include "foundation/ModUtil_Ingreso.h"

#include <QSet>
#include <QWidget>
#include <cstdlib>
#include <ctime>
#include <vector>

#include "foundation/Funciones_Varias.h"
#include "foundation/Globales.h"
#include "foundation/ModUtil_Literales.h"
#include "foundation/ModUtil_Parametros.h"
#include "foundation/ModUtil_Sesion.h"
#include "platform/fin/Financiera.h"
#include "platform/ui/FinPrograma.h"
#include "platform/ui/Mensajes.h"

namespace ModUtil {
namespace mod_util_ingreso_cpp {

const QString kMarca = QStringLiteral("KTL");

// The digits after the first "KTL" of a caption, as two digits; empty when there are none.
QString NumeroEnTitulo(const QString& titulo) {
  const QString limpio = titulo.trimmed();
  const int pos = limpio.toUpper().indexOf(kMarca);
  if (pos < 0) return {};
  bool esNumero = false;
  const int numero = limpio.mid(pos + kMarca.size()).trimmed().toInt(&esNumero);
  if (!esNumero || numero < 0) return {};
  return QStringLiteral("%1").arg(numero, 2, 10, QLatin1Char('0'));
}

void CompleteSiVacio(QString& global, const QString& valor) {
  if (global.isEmpty()) global = valor;
}

// Steps 2 to 9 of automatic login: each login global from the switches, then the settings.
void CompleteGlobalesIngreso() {
  CompleteSiVacio(gServidor, DevuelvaParametro("s"));
  CompleteSiVacio(gServidor, LeaSistemasIni(QStringLiteral("server")));
  CompleteSiVacio(gServidor, qEnvironmentVariable("DSQUERY"));
  CompleteSiVacio(gUsuario, DevuelvaParametro("u"));
  CompleteSiVacio(gUsuario, LeaSistemasIni(QStringLiteral("user")));
  CompleteSiVacio(gClave, DevuelvaParametro("p"));
  CompleteSiVacio(gClave, LeaSistemasIni(QStringLiteral("pword")));
  CompleteSiVacio(gEstacion, DevuelvaParametro("w"));
  CompleteSiVacio(gEstacion, LeaSistemasIni(QStringLiteral("workstation")));
  CompleteSiVacio(gCompania, DevuelvaParametro("c"));
  CompleteSiVacio(gBaseDatos, DevuelvaParametro("b"));
  if (gBaseDatos.isEmpty()) {
    const QString ultimo = LeaIni(QString(), QString(), QStringLiteral("LastLogin"), QString());
    const int punto = ultimo.indexOf(QLatin1Char('.'));
    if (punto >= 0) {
      gServidor = ultimo.left(punto);
      gBaseDatos = ultimo.mid(punto + 1);
    } else {
      gBaseDatos = ultimo;
    }
  }
  if (gBaseDatos.isEmpty()) {
    gBaseDatos = LeaSistemasIni(QStringLiteral("Basedatos1"));
    CompleteSiVacio(gCompania, LeaSistemasIni(QStringLiteral("Compañía1")));
  }
  if (gCompania.isEmpty() && !gBaseDatos.isEmpty()) {
    for (int n = 1;; ++n) {
      const QString base = LeaSistemasIni(QStringLiteral("BaseDatos%1").arg(n));
      if (base.isEmpty()) break;
      if (base == gBaseDatos) {
        gCompania = LeaSistemasIni(QStringLiteral("Compañía%1").arg(n));
        break;
      }
    }
  }
}

bool AbraConTerminal() {
  return AbraSesion(gServidor, gUsuario, gClave, gTerminal, gBaseDatos, gCompania,
                    DevuelvaTituloAplicacion());
}

bool ExisteBase(const QString& nombre) {
  EjecuteSql(QStringLiteral("select name from master..sysdatabases where name = ") +
             EncierreEnComillas(nombre));
  const bool existe = Funciones_Varias::HayFila();
  CanceleResultados();
  return existe;
}

// A linked server's name, a setting; on the demo server it is the stand-in itself.
QString ServidorEnlazado(const QString& clave) {
  const QString nombre = LeaSistemasIni(clave);
  return nombre.isEmpty() ? gServidor : nombre;
}

void LeaTerminales(const QString& prefijo, const QString& empresa, const QString& sucursal,
                   std::vector<int>& terminales) {
  EjecuteSql(QStringLiteral("exec ") + prefijo + QStringLiteral("seguridad..sp_cuales_terminales ") +
             EncierreEnComillas(empresa) + QLatin1Char(',') + EncierreEnComillas(sucursal));
  while (Funciones_Varias::HayFila())
    terminales.push_back(Funciones_Varias::DevuelvaColumna(1).trimmed().toInt());
}

std::vector<int> TerminalesEnUso(const QString& empresa, const QString& sucursal) {
  const bool productos = ExisteBase(QStringLiteral("productos"));
  const bool marbo = ExisteBase(QStringLiteral("marbo"));
  const bool estadis = ExisteBase(QStringLiteral("estadis"));
  std::vector<int> terminales;
  if (productos) {
    LeaTerminales(QString(), empresa, sucursal, terminales);
    return terminales;
  }
  const QString bolsa = ServidorEnlazado(QStringLiteral("ServidorBolsa")) + QLatin1Char('.');
  const QString deposito = ServidorEnlazado(QStringLiteral("ServidorDeposito")) + QLatin1Char('.');
  LeaTerminales(estadis ? QString() : bolsa, empresa, sucursal, terminales);
  LeaTerminales(marbo ? QString() : deposito, empresa, sucursal, terminales);
  return terminales;
}

[[noreturn]] void RechaceLimiteTerminales(int limite) {
  plataforma::MsgBox(QStringLiteral("La empresa alcanzó el límite de %1 terminales autorizadas; "
                                    "no es posible abrir otra.")
                         .arg(limite),
                     plataforma::vbCritical);
  TermineAplicacion();
}

// Step 12: a new terminal number under the company's limit, then the connection again.
void AsigneTerminal() {
  EjecuteSql(QStringLiteral(
                 "select u.nemo_emp,u.nemo_suc,e.ter_aut from seguridad..SEUSUARI u,"
                 "seguridad..SEMPRESA e where u.nemo_emp=e.nemo_emp and u.nemo_suc=e.nemo_suc "
                 "and u.cod_usu=") +
             EncierreEnComillas(DevuelvaParametro("u")));
  if (!Funciones_Varias::HayFila()) return;
  const QString empresa = Funciones_Varias::DevuelvaColumna(1).trimmed();
  const QString sucursal = Funciones_Varias::DevuelvaColumna(2).trimmed();
  const int limite = Funciones_Varias::DevuelvaColumna(3).trimmed().toInt();
  CanceleResultados();

  const std::vector<int> terminales = TerminalesEnUso(empresa, sucursal);
  int mayor = 0;
  QSet<int> distintos;
  for (int t : terminales) {
    mayor = std::max(mayor, t);
    if (t != 0) distintos.insert(t);
  }
  if (distintos.size() >= limite) RechaceLimiteTerminales(limite);

  gTerminal = QStringLiteral("%1").arg(mayor + 1, 2, 10, QLatin1Char('0')) +
              DevuelvaTituloAplicacion();
  CanceleResultados();
  ConexionCompartida().Cierre();
  AbraConTerminal();
}

}  // namespace mod_util_ingreso_cpp

bool EsVentanaVisible(const plataforma::VentanaRegistrada& ventana) {
  constexpr unsigned mascara = plataforma::kEstiloVisible | plataforma::kEstiloConBorde;
  return (ventana.estilo & mascara) == mascara;
}

QString BusqueNumeroTerminal(const QWidget* desde) {
  gTerminal = QStringLiteral("00");
  const QString propia = plataforma::IdVentana(desde);
  for (const plataforma::VentanaRegistrada& v : plataforma::VentanasRegistradas()) {
    if (v.id == propia || !EsVentanaVisible(v)) continue;
    const QString numero = mod_util_ingreso_cpp::NumeroEnTitulo(v.titulo);
    if (numero.isEmpty()) continue;
    gTerminal = numero;
    break;
  }
  return gTerminal;
}

void AgregueMarcaTerminal(QWidget* ventanaPrincipal) {
  if (!ventanaPrincipal) return;
  ventanaPrincipal->setWindowTitle(ventanaPrincipal->windowTitle() + QStringLiteral(" KTL") +
                                   gTerminal.left(2));
}

void IntenteIngresoAutomatico(QWidget* ventanaPrincipal) {
  if (DevuelvaParametro("a").toUpper() != QLatin1String("UTOLOGIN")) return;
  mod_util_ingreso_cpp::CompleteGlobalesIngreso();
  gTerminal = BusqueNumeroTerminal(ventanaPrincipal) + DevuelvaTituloAplicacion();
  mod_util_ingreso_cpp::AbraConTerminal();
  if (ConexionCompartida().EstaMuerta()) return;  // the form login that follows marks the window
  if (gTerminal.left(2) == QLatin1String("00")) mod_util_ingreso_cpp::AsigneTerminal();
  AgregueMarcaTerminal(ventanaPrincipal);
}

void VerifiqueAmbiente() {
  std::srand(static_cast<unsigned>(std::time(nullptr)));
  if (!plataforma::SondeeBibliotecaFinanciera()) {
    plataforma::MsgBox(QStringLiteral("Debe instalar el MSAFINX.DLL en el directorio SYSTEM"),
                       plataforma::vbCritical);
    plataforma::TermineProceso(0);
  }
  gErroresDetallados = LeaParametroNumerico(QStringLiteral("ErrorInfo")) != 0;
}

}  // namespace ModUtil
