// The execution of one batch or procedure body on a session: statements, transactions, calls of
// procedures, result sets and messages. The rules of the data are asked through RevisionReglas.
#pragma once

#include <sqlite3.h>

#include <map>
#include <memory>
#include <string>

#include "server/RevisionReglas.h"
#include "server/SesionEstado.h"

namespace servidor::sesion_cpp {

// A variable's value as SQLite compares it with a stored column (numbers as numbers, a long
// decimal as the blob of its text: server/README.md).
void VinculeValor(sqlite3_stmt* st, int k, const Valor& v);

// The execution of one batch or procedure body on a session.
class Ejecutor {
 public:
  Ejecutor(Sesion& s, Sesion::Estado& e, Servidor& srv) : s_(s), e_(e), srv_(srv), reglas_(s, e) {}

  // Runs a procedure body's statements to their end.
  bool Corra(const Sesion::Traduccion& tr, std::map<std::string, Valor>* vars, const std::string& base, bool& fallo);
  // Runs a program from where it stands until its end, or until a select streams its rows.
  void Avance(const Sesion::Traduccion& tr, std::map<std::string, Valor>* vars, Marcha& m);
  void Mensaje_(MensajeSql m) {
    if (m.servidor.empty()) m.servidor = Servidor::kNombre;
    if (e_.curso.ctx && m.procedimiento.empty()) m.procedimiento = e_.curso.ctx->Nombre();
    e_.curso.salida->pendientes.push_back(std::move(m));
  }
  long long Global(const std::string& nombre) const;

 private:
  bool Sentencia(const dialecto::SentenciaCompilada& sc, std::map<std::string, Valor>* vars, bool& fallo);
  void Vincule(sqlite3_stmt* st, const dialecto::SentenciaCompilada& sc, std::map<std::string, Valor>* vars);
  std::shared_ptr<ResultadoSql> Consulta(const dialecto::SentenciaCompilada& sc, std::map<std::string, Valor>* vars);
  long Modifique(const dialecto::SentenciaCompilada& sc, std::map<std::string, Valor>* vars);
  void Asigne(const dialecto::SentenciaCompilada& sc, std::map<std::string, Valor>* vars);
  void Proc(const dialecto::SentenciaCompilada& sc, std::map<std::string, Valor>* vars, bool& fallo);
  void DevuelvaSalida(const dialecto::ArgCompilado& a, const Valor& v, std::map<std::string, Valor>& vars);
  static MensajeSql MensajeRaiserror(const ResultadoSql& r);
  void Identidad(const dialecto::SentenciaCompilada& sc, long filas);
  MensajeSql ErrorDe(int rc, const dialecto::SentenciaCompilada& sc);
  void TermineSentencia(sqlite3_stmt* st, int rc, const dialecto::SentenciaCompilada& sc, bool escritura);
  bool AbraCursor(const dialecto::SentenciaCompilada& sc, std::map<std::string, Valor>* vars);
  void Transaccion(const dialecto::SentenciaCompilada& sc);
  bool Transmite() const { return e_.lote.flujo && e_.curso.profundidad == 0 && !e_.curso.ctx && !e_.curso.salida->captura; }

  Sesion& s_;
  Sesion::Estado& e_;
  Servidor& srv_;
  RevisionReglas reglas_;  // the rules of the data on the client's writes
};

}  // namespace servidor::sesion_cpp
