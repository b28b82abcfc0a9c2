// Writes that must hold all together or not at all, and the one test of a failed statement.
//
// A statement failed when gResultado is not 1, a server message above severity 10 or a client
// error came while it ran (its rows read), or the connection died or was reopened meanwhile.
// All-or-nothing: "begin transaction" as its own batch, then each statement unchanged through
// EjecuteSql; a statement counts as good only once all its results were read (the failure of a
// later statement of its batch, or of a call after its first answer, arrives only then); at the
// first failure or refusal nothing more goes but the rollback, else the commit. Server messages are held while the transaction is open and shown after it ends, so
// that no lock is kept while a box waits on the user; the caller's own boxes come after too.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <vector>

namespace ModUtil {

// Watches one statement (or one run of them) from its construction on.
class VigiaSentencia {
 public:
  VigiaSentencia();
  bool Fallo() const;

 private:
  std::int32_t fallas_;
  std::int32_t reaperturas_;
};

// EjecuteSql, then the failure test; true when the statement went well.
bool EjecuteSqlVerificado(const QString& texto);

struct ResultadoTodoONada {
  bool confirmado = false;  // committed
  int indice = -1;          // the statement that failed or was refused, -1 when none
  bool rechazado = false;   // that statement was refused by its reading, not failed
};

// Reads the rows of statement `indice`; answers false when they refuse it.
using LecturaSentencia = std::function<bool(int indice)>;

ResultadoTodoONada EjecuteTodoONada(const QStringList& sentencias,
                                    const LecturaSentencia& lea = nullptr);

// A refused statement of a run and why: its server messages above severity 10, else the text
// its reading gave.
struct RechazoSentencia {
  int indice = -1;
  QString motivo;
};

struct ResultadoTodasONinguna {
  bool confirmado = false;
  std::vector<RechazoSentencia> rechazos;
};

// Reads the rows of statement `indice`: empty when they accept it, else the refusal's text.
using MotivoSentencia = std::function<QString(int indice)>;

// All in one transaction as EjecuteTodoONada, but a refusal does not stop the sending while the
// transaction stays open (@@trancount read after each refusal; a procedure that rolled back by
// itself ends it), so every refusal is listed; any refusal rolls everything back. The messages
// of the refused statements are their reasons and are not shown; others come after the end.
ResultadoTodasONinguna EjecuteTodasONinguna(const QStringList& sentencias, const MotivoSentencia& motivo);

}  // namespace ModUtil
