// The one shared connection and the one routine that sends SQL on it.
//
// Every screen builds its text, calls EjecuteSql, tests gResultado where it cares, then reads
// rows with Funciones_Varias::HayFila and DevuelvaColumna. Failures are not reported here: they
// arrive through the connection's error control and ModUtil_Errores shows them.
#pragma once

#include <QString>
#include <functional>
#include <memory>

#include "foundation/Globales.h"
#include "platform/db/Conexion.h"

namespace ModUtil {

// The shared connection, created on first use through the connection factory.
plataforma::Conexion& ConexionCompartida();
// Replaces the shared connection (tests; the error control is attached to it here).
void FijeConexionCompartida(std::unique_ptr<plataforma::Conexion> conexion);
// A private connection of the same kind (password change, authorising user), with the
// program's error control attached.
std::unique_ptr<plataforma::Conexion> CreeConexionNueva();
void FijeFabricaConexiones(std::function<std::unique_ptr<plataforma::Conexion>()> fabrica);

// The authorising user's connection for the act in course (shell/GeUsuMan): kept open from his
// verification to the act's end, because the server records his name only while it is open. A
// new one, a new shared connection, closing the shared one and the act's end close it.
void GuardeConexionAutorizante(std::unique_ptr<plataforma::Conexion> conexion);
void TermineAutorizacion();
// Held by a screen's act that asks an authorising user: the act's end, however it ends, ends
// his verification.
class FinAutorizacion {
 public:
  FinAutorizacion() = default;
  ~FinAutorizacion() { TermineAutorizacion(); }
  FinAutorizacion(const FinAutorizacion&) = delete;
  FinAutorizacion& operator=(const FinAutorizacion&) = delete;
};

// The login shown when a batch finds the connection dead; until one is registered nothing is
// shown and the batch is not sent.
void FijeLoginReconexion(std::function<void()> login);

bool AbraSesion(const QString& servidor, const QString& usuario, const QString& clave,
                const QString& estacion, const QString& baseDatos, const QString& compania,
                const QString& tituloAplicacion);
void EjecuteSql(const QString& texto);
void AgregueComando(const QString& texto);
void CanceleResultados();
void CanceleConsulta();
QString DevuelvaValor(const QString& texto);  // empty when no row comes
// The database the shared connection is in: the one opened with, then each "use" sent.
QString BaseDatosActual();
[[noreturn]] void TermineAplicacion();
// Closes and destroys the shared connection. The programs call it when their event loop ends,
// so that no connection is left to be destroyed among the statics, in no known order.
void CierreConexionCompartida();
std::int32_t CuenteEjecuciones();
// Times a batch found the connection dead and showed the login: work begun on the connection
// before (a transaction) is gone when this moved.
std::int32_t CuenteReaperturas();
void ActiveVerSql(bool activo);
void FijeVerSql(bool activo);
void MuestreSql();
// The text MuestreSql shows: the batch being built, each secret literal as '****'.
QString TextoSqlVisible();

// While one lives, its literal (a password inside a call, quoted as sent) shows as '****'
// wherever the program shows the batch being sent.
class SecretoEnSql {
 public:
  explicit SecretoEnSql(QString literal);
  ~SecretoEnSql();
  SecretoEnSql(const SecretoEnSql&) = delete;
  SecretoEnSql& operator=(const SecretoEnSql&) = delete;

 private:
  QString literal_;
};

}  // namespace ModUtil
