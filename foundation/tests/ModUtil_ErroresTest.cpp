/*
 * Checks what becomes of a server message or a client error: a line in the log, a box on the
 * screen, an answer for the caller, or an entry in a collection. The cases send both kinds through
 * the two short methods of the fixture, then read the log file and the recorded boxes. The number,
 * the severity and the global gErroresDetallados decide which box appears, if one does. Answers
 * have to be queued before the error that asks for them, and the collection must be started before
 * the messages it is to keep.
 */
#include "foundation/ModUtil_Errores.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include "testing/EntornoFundacion.h"

namespace mod_util_errores_test_cpp {

using namespace plataforma;

class Errores : public pruebas::EntornoFundacion {
 protected:
  // The defaults describe an ordinary message, so a case names just what it is about. The text
  // comes before the severity here, the reverse of ProceseMensajeServidor.
  void Servidor(long numero, const QString& texto, int severidad = 14, int estado = 1,
                const QString& srv = "SRV", const QString& proc = "", long linea = 1) {
    ModUtil::ProceseMensajeServidor(numero, severidad, texto, estado, srv, proc, linea);
  }
  int Cliente(long numero, int severidad, const QString& texto) {
    // The answer starts as kAbortar, so kReintentar or kIgnorar can come back only if the handler
    // wrote it.
    int respuesta = kAbortar;
    ModUtil::ProceseErrorCliente(numero, severidad, texto, respuesta);
    return respuesta;
  }
};

TEST_F(Errores, LlaveDuplicadaSeRegistraYSeMuestra) {
  Servidor(2601, "Cannot insert duplicate key row in object 'T' with unique index 'I'.");
  const QString log = LeaErrorLog();
  // The message stands twice on its line, after "SERVER:" and after "Error=". The anchors take in
  // the whole file, so a second line or a missing final newline fails the match. Month names are
  // English.
  static const QRegularExpression kLinea(
      "^\\d\\d/(Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec)/\\d\\d \\d\\d:\\d\\d:\\d\\d "
      "SERVER: 2601 : Cannot insert duplicate key row in object 'T' with unique index 'I'\\.; "
      "Error=2601 : Cannot insert duplicate key row in object 'T' with unique index 'I'\\.\n$");
  EXPECT_TRUE(kLinea.match(log).hasMatch()) << log.toStdString();
  ASSERT_EQ(mensajes_.Cajas().size(), 1u);
  EXPECT_EQ(mensajes_.Cajas()[0].texto, "Error: 2601\nYa hay un registro con esa llave");
  EXPECT_EQ(mensajes_.Cajas()[0].Icono(), vbExclamation);
}

// A row saved from two windows: the second save's refusal is a sentence, not the raw message.
TEST_F(Errores, RegistroModificadoPorOtroUsuarioSeDiceEnEspanol) {
  Servidor(532, "El registro fue modificado por otro usuario. Consúltelo de nuevo antes de grabar.", 16, 1, "SRV",
           "sp_cambio_INT_ANOTACION", 1);
  ASSERT_EQ(mensajes_.Cajas().size(), 1u);
  EXPECT_EQ(mensajes_.Cajas()[0].texto, "Error: 532\nEl registro fue modificado por otro usuario; vuelva a leerlo");
  // The box shows a fixed sentence for 532, while the log keeps the server's own wording.
  EXPECT_TRUE(LeaErrorLog().contains("SERVER: 532 : El registro fue modificado por otro usuario."));
}

TEST_F(Errores, ElLogSeAgregaNuncaSeTrunca) {
  Servidor(5701, "Changed database context to 'marbo'.");
  Servidor(5701, "Changed database context to 'custodia'.");
  EXPECT_EQ(LeaErrorLog().count('\n'), 2);
  // The mask picks the read and write bits of group and others, and all four must be off: the log
  // is for its owner alone.
  EXPECT_EQ(QFile(RutaErrorLog()).permissions() &
                (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther),
            QFile::Permissions());
}

TEST_F(Errores, LogEnOtraRutaOInescribibleNoDetieneNada) {
  EscribaSistemasIni("[Sistemas]\r\nERRORLOG=" + (Carpeta() + "/no/existe/log.txt").toUtf8() + "\r\n");
  // The folder of this path does not exist, so the log cannot be opened there; the box must still
  // come up.
  Servidor(2601, "dup");
  EXPECT_EQ(mensajes_.Cajas().size(), 1u);
  // Section and key are written in another case than before and are still found, and the new path
  // holds from the next message on.
  EscribaSistemasIni("[sistemas]\r\nErrorlog=" + (Carpeta() + "/propio.log").toUtf8() + "\r\n");
  Servidor(2601, "dup");
  EXPECT_TRUE(QFile::exists(Carpeta() + "/propio.log"));
}

TEST_F(Errores, ElLogNoSigueUnEnlace) {
  const QString destino = Carpeta() + "/ajeno.txt";
  // The target starts out empty, so a single byte in it afterwards would mean that the log was
  // written through the link.
  QFile(destino).open(QIODevice::WriteOnly);
  QDir().mkpath(Carpeta() + "/vorta");
  QFile::link(destino, RutaErrorLog());
  Servidor(2601, "dup");
  QFile ajeno(destino);
  ajeno.open(QIODevice::ReadOnly);
  EXPECT_TRUE(ajeno.readAll().isEmpty());
}

// An environment variable set (or unset, with a null value) for one case, then put back.
class Variable {
 public:
  // The old value is read before the new one is set, so the destructor can put it back. Only the
  // pointer to the name is kept, so the name must outlive the object, as a literal does.
  Variable(const char* nombre, const QByteArray& valor) : nombre_(nombre), antes_(qgetenv(nombre)) { Fije(valor); }
  ~Variable() { Fije(antes_); }

 private:
  // Null and empty are different here: qgetenv gives a null array for an unset variable, so
  // restoring it unsets the variable again instead of leaving it set to an empty text.
  void Fije(const QByteArray& valor) {
    if (valor.isNull())
      qunsetenv(nombre_);
    else
      qputenv(nombre_, valor);
  }
  const char* nombre_;
  QByteArray antes_;
};

// With no setting, the log goes to a folder of the user's own: the XDG state folder (an absolute
// one), else ~/.local/state, else the runtime folder when the state folder cannot be had (a file
// or a link planted in its place); the folder is the user's alone, and the temporary folder that
// every user shares gets nothing.
TEST_F(Errores, SinAjusteElLogVaALaCarpetaPropiaDelUsuario) {
  const QString c = Carpeta();
  QFile(c + "/archivo").open(QIODevice::WriteOnly);
  QDir().mkpath(c + "/ajena");
  QDir().mkpath(c + "/enlazada");
  QFile::link(c + "/ajena", c + "/enlazada/vorta");
  QDir().mkpath(c + "/abierta/vorta");
  // The folder exists beforehand and is open to group and others; the loop expects those bits gone
  // once the log has been written.
  QFile(c + "/abierta/vorta").setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                             QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
  const struct {
    const char* caso;
    QByteArray estado;  // XDG_STATE_HOME (null: unset)
    QByteArray runtime;  // XDG_RUNTIME_DIR
    QString carpeta;     // where the log is written
  } casos[] = {
      {"the state folder", (c + "/estado").toUtf8(), QByteArray(), c + "/estado/vorta"},
      {"no state folder set", QByteArray(), (c + "/run").toUtf8(), c + "/casa/.local/state/vorta"},
      {"a relative state folder", "relativa", (c + "/run").toUtf8(), c + "/casa/.local/state/vorta"},
      {"a file where the state folder goes", (c + "/archivo").toUtf8(), (c + "/run").toUtf8(), c + "/run/vorta"},
      {"a link planted as the folder", (c + "/enlazada").toUtf8(), (c + "/run").toUtf8(), c + "/run/vorta"},
      {"a folder others may read", (c + "/abierta").toUtf8(), QByteArray(), c + "/abierta/vorta"},
  };
  const Variable casa("HOME", (c + "/casa").toUtf8());
  for (const auto& k : casos) {
    SCOPED_TRACE(k.caso);
    const Variable estado("XDG_STATE_HOME", k.estado), runtime("XDG_RUNTIME_DIR", k.runtime);
    // Some cases share a folder, such as the second and the third, so the old log is removed
    // first: the file opened below was written by this case. The message text is the case's name,
    // which ties the line to it.
    QFile::remove(k.carpeta + "/ERRORLOG.TXT");
    Servidor(2601, k.caso);
    QFile log(k.carpeta + "/ERRORLOG.TXT");
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(log.readAll().contains(k.caso));
    EXPECT_EQ(QFile(k.carpeta).permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                                QFile::ReadOther | QFile::WriteOther | QFile::ExeOther),
              QFile::Permissions());
  }
  EXPECT_TRUE(QDir(c + "/ajena").isEmpty());
  EXPECT_FALSE(QFile::exists(c + "/ERRORLOG.TXT"));  // the temporary folder
}

TEST_F(Errores, ErrorDeClienteSeRegistraConSeveridad) {
  Cliente(10007, 1, "General SQL Server error");
  EXPECT_TRUE(LeaErrorLog().contains(
      "SnapSQ: 10007 : (severity=1)General SQL Server error; Error=10007 : "
      "(severity=1)General SQL Server error"));
  EXPECT_TRUE(mensajes_.Cajas().empty());
}

TEST_F(Errores, MensajesQueNoSeMuestran) {
  // 5701 and 3621 stay silent in both modes. 5703 is silent in detailed mode only, the opposite of
  // what the mode's name suggests, so it is sent once in each.
  for (bool detallado : {false, true}) {
    gErroresDetallados = detallado;
    Servidor(5701, "context", 10);
    Servidor(3621, "The statement has been terminated.", 10);
  }
  EXPECT_TRUE(mensajes_.Cajas().empty());
  Servidor(5703, "Changed language setting to us_english.", 10);  // detailed: nothing
  EXPECT_TRUE(mensajes_.Cajas().empty());
  gErroresDetallados = false;
  Servidor(5703, "Changed language setting to us_english.", 10);
  EXPECT_EQ(mensajes_.Cajas().size(), 1u);
}

TEST_F(Errores, TextosFijosDelServidor) {
  struct Caso {
    long numero;
    QString texto, esperado;
  };
  const Caso casos[] = {
      {1105, "Can't allocate space", "Error: 1105\nNo hay espacio, informar al administrador de "
                                     "su base de datos lo siguiente:\nCan't allocate space"},
      {4022, "expired", "Error: 4022\nYa expiró su contraseña. Deberá cambiarla antes de "
                        "proseguir con su trabajo"},
      {5702, "closed", "Error: 5702\nEl servidor cerró la conexión"},
  };
  for (const Caso& c : casos) Servidor(c.numero, c.texto);
  ASSERT_EQ(mensajes_.Cajas().size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(mensajes_.Cajas()[i].texto, casos[i].esperado);
}

TEST_F(Errores, OtroMensajeDelServidorLlevaHoraYOrigen) {
  Servidor(208, "Invalid object name 'X'.", 16, 1, "SRV", "sp_algo", 12);
  ASSERT_EQ(mensajes_.Cajas().size(), 1u);
  // The two blanks before 16 and the one before 12 are part of the format. The time changes from
  // run to run, so only its shape is matched.
  static const QRegularExpression kTexto(
      "^Error: 208\n\\d\\d:\\d\\d:\\d\\d (AM|PM): Server:  16, 208: SRV/sp_algo/ 12: "
      "Invalid object name 'X'\\.$");
  EXPECT_TRUE(kTexto.match(mensajes_.Cajas()[0].texto).hasMatch())
      << mensajes_.Cajas()[0].texto.toStdString();
}

TEST_F(Errores, ErroresDeClienteEnModoNormal) {
  struct Caso {
    long numero;
    QString esperado;
  };
  const Caso casos[] = {
      {10004, "Error: 10004\nNo hay comunicación con el servidor."},
      {10026, "Error: 10026\nNo hay comunicación con el servidor."},
      {10010, "Error: 10010\nLa comunicación fue interrumpida."},
      {10025, "Error: 10025\nLa comunicación fue interrumpida."},
      {10037, "Error: 10037\nLa comunicación fue interrumpida."},
      {10099, "Error: 10099\ntexto propio"},
  };
  for (const Caso& c : casos) Cliente(c.numero, 5, "texto propio");
  // 10001 shows no box: seven errors are sent and six boxes are expected, one for each row of the
  // table.
  Cliente(10001, 5, "sin memoria");
  ASSERT_EQ(mensajes_.Cajas().size(), std::size(casos));
  for (std::size_t i = 0; i < std::size(casos); ++i)
    EXPECT_EQ(mensajes_.Cajas()[i].texto, casos[i].esperado);
}

TEST_F(Errores, ProcesoDeshabilitadoCierraLaConexion) {
  // Starting from 1 makes the reset to 0 visible; the error also leaves the connection marked
  // dead.
  gResultado = 1;
  Cliente(10005, 5, "dead");
  EXPECT_TRUE(conexion_->EstaMuerta());
  EXPECT_EQ(gResultado, 0);
  EXPECT_EQ(mensajes_.Textos(), std::vector<QString>{"Error: 10005\nProceso deshabilitado"});
}

TEST_F(Errores, TiempoAgotadoPreguntaYDevuelveLaRespuesta) {
  mensajes_.Responda(vbRetry);
  EXPECT_EQ(Cliente(10024, 6, "timeout"), kReintentar);
  mensajes_.Responda(vbAbort);
  EXPECT_EQ(Cliente(10024, 6, "timeout"), kAbortar);
  mensajes_.Responda(vbIgnore);
  EXPECT_EQ(Cliente(10024, 6, "timeout"), kIgnorar);
  ASSERT_EQ(mensajes_.Cajas().size(), 3u);
  const auto& caja = mensajes_.Cajas()[0];
  EXPECT_EQ(caja.texto, "Se alcanzó el tiempo máximo de espera.");
  // The second of the three buttons is Retry, so Enter alone tries again. The style is a sum of
  // separate bits.
  EXPECT_EQ(caja.estilo, vbAbortRetryIgnore + vbExclamation + vbDefaultButton2);
}

TEST_F(Errores, TiempoAgotadoDetalladoAbortaYFijaValorDefecto) {
  gErroresDetallados = true;
  mensajes_.Responda(vbAbort);
  EXPECT_EQ(Cliente(10024, 6, "Timeout expired"), kAbortar);
  EXPECT_EQ(mensajes_.Cajas()[0].texto, "Timeout expired");
  EXPECT_EQ(conexion_->ValorDefecto(), 0);
}

TEST_F(Errores, SeveridadAltaPreguntaPrimeroYCancelarSigue) {
  // Severity 9 brings an offer to end the program before the usual box, whereas the same 10004 at
  // severity 5 brings the usual box alone. Cancel declines the offer and the error goes on to its
  // own text.
  mensajes_.Responda(vbCancel);
  Cliente(10004, 9, "refused");
  ASSERT_EQ(mensajes_.Cajas().size(), 2u);
  EXPECT_EQ(mensajes_.Cajas()[0].texto,
            "Imposible continuar debido a error en comunicación.\nEl programa debe ser abortado.");
  EXPECT_EQ(mensajes_.Cajas()[0].estilo, vbOKCancel + vbCritical);
  EXPECT_EQ(mensajes_.Cajas()[1].texto, "Error: 10004\nNo hay comunicación con el servidor.");
}

TEST_F(Errores, SeveridadAltaAceptarTerminaElPrograma) {
  mensajes_.Responda(vbOK);
  // The scripted end of the program is an exception, so the test survives it and fin_ can count
  // it. The count stays at 1 after the second call, which makes no offer.
  EXPECT_THROW(Cliente(10004, 9, "refused"), pruebas::ProgramaTerminado);
  gErroresDetallados = true;
  Cliente(10004, 9, "refused");  // no offer in detailed mode
  EXPECT_EQ(fin_.veces, 1);
}

TEST_F(Errores, ModoDetalladoMuestraTodosLosDatos) {
  gErroresDetallados = true;
  Servidor(2601, "Cannot insert duplicate key.", 14, 3, "SRV", "sp_alta_T", 27);
  ASSERT_EQ(mensajes_.Cajas().size(), 1u);
  EXPECT_EQ(mensajes_.Cajas()[0].texto,
            "Mensaje: 2601 - Cannot insert duplicate key.\nServidor: SRV\n"
            "Procedimiento: sp_alta_T\nLínea: 27\nSeveridad: 14\nEstado: 3\n");
  // A message with every field empty or zero shows nothing, so the second box belongs to the
  // client error. That one leaves out the lines for server, procedure, line and state, which a
  // client error does not carry.
  Servidor(0, "", 0, 0, "", "", 0);
  Cliente(10004, 9, "Unable to connect");
  EXPECT_EQ(mensajes_.Cajas().size(), 2u);
  EXPECT_EQ(mensajes_.Cajas()[1].texto,
            "Mensaje: 10004 - Unable to connect\nSeveridad: 9\n");
}

TEST_F(Errores, UnaCajaALaVez) {
  // The callback runs while a box is up and sends another message from inside it. The second
  // message reaches the log but gets no box, giving two lines and one box. Once the first box is
  // closed the block is lifted, so the third is shown. The size test keeps the callback from
  // sending again then.
  mensajes_.alMostrar = [this](const CajaMensaje&) {
    if (mensajes_.Cajas().size() == 1) Servidor(2601, "second");
  };
  Servidor(2601, "first");
  EXPECT_EQ(mensajes_.Cajas().size(), 1u);
  EXPECT_EQ(LeaErrorLog().count('\n'), 2);
  Servidor(2601, "third");
  EXPECT_EQ(mensajes_.Cajas().size(), 2u);
}

TEST_F(Errores, ColeccionGuardaYRecorreCadaMensajeUnaVez) {
  ModUtil::InicieColeccionMensajes();
  Servidor(4002, "Login failed.");
  // While collecting, even severity 9 neither asks nor shows a box. The client error lands at
  // index 1, after the server message at 0, and is marked with tipo 2.
  Cliente(10004, 9, "refused");
  EXPECT_TRUE(mensajes_.Cajas().empty());
  EXPECT_EQ(ModUtil::gCantidadMensajes, 2);
  EXPECT_EQ(ModUtil::gMensajesColeccionados[1].tipo, 2);
  int vistos = 0;
  while (ModUtil::SiguienteMensaje()) ++vistos;
  EXPECT_EQ(vistos, 2);
  ModUtil::TermineColeccionMensajes();
  EXPECT_EQ(ModUtil::gCantidadMensajes, 0);
  EXPECT_FALSE(ModUtil::SiguienteMensaje());
}

TEST_F(Errores, ErrorInterno) {
  ModUtil::MuestreErrorInterno("Modo inválido en llamada a SP");
  ASSERT_EQ(mensajes_.Cajas().size(), 1u);
  EXPECT_EQ(mensajes_.Cajas()[0].texto, "Modo inválido en llamada a SP\nFavor reportarlo a TERVO");
  EXPECT_EQ(mensajes_.Cajas()[0].titulo, "Error");
  EXPECT_EQ(mensajes_.Cajas()[0].Icono(), vbCritical);
}

}  // namespace mod_util_errores_test_cpp
