// The identification types of securities holders, loaded once from the international-custody
// database when the object is created. Every lookup takes a type either as its position in the
// list (a number) or as its code (a text, of which only the first three characters count); an
// unknown type never raises an error but answers with the documented neutral value.
#pragma once

#include <QString>
#include <cstdint>
#include <vector>

class claTiposDePersona {
 public:
  claTiposDePersona();  // loads the list

  std::int16_t CantidadCodigos() const { return static_cast<std::int16_t>(tipos_.size()); }

  std::int16_t Indice(std::int16_t tipo) const { return tipo; }
  std::int16_t Indice(const QString& tipo) const;
  QString llave(std::int16_t posicion) const;

  template <typename T> QString descripcion(const T& tipo) const;
  template <typename T> QString TipoPersona(const T& tipo) const;
  template <typename T> QString formato(const T& tipo) const;
  template <typename T> bool EsLocal(const T& tipo) const;
  template <typename T> bool Usable(const T& tipo) const;
  template <typename T> std::int16_t Minimo(const T& tipo) const;
  template <typename T> std::int16_t Maximo(const T& tipo) const;
  template <typename T> QString IdentificacionConFormato(const T& tipo, const QString& numero) const;
  // The same into `destino`, whose room is kept from call to call (a report's many lines).
  template <typename T> void IdentificacionConFormato(const T& tipo, QStringView numero, QString& destino) const;

  std::int16_t IndiceTipo(std::int16_t tipo, const QString& tipoPersona) const;
  std::int16_t IndiceTipo(const QString& tipo, const QString& tipoPersona) const;

  static void CreaRegistro(const QString& codigo, const QString& descripcion,
                           const QString& formato, const QString& tipoPersona,
                           const QString& nacionalidad, std::int16_t minimo, std::int16_t maximo,
                           bool usable);
  // The first load of the table (no screen offers it).
  static void CargueTiposIniciales();

 private:
  struct RegistroTipo {
    QString tipo, descripcion, formato, tipoPersona, nacionalidad;
    bool usable = false;
    std::int16_t minimo = 0, maximo = 0;
  };

  static QString Texto(std::int16_t tipo) { return QString::number(tipo); }
  static QString Texto(const QString& tipo) { return tipo; }
  // The record of a type, remembering its position; null when the type is not loaded.
  template <typename T> const RegistroTipo* Busque(const T& tipo) const;
  static QString NoRegistrado(const QString& tipo);
  static QString ApliqueFormato(const QString& formato, const QString& numero);
  static void ApliqueFormato(const QString& formato, QStringView numero, QString& destino);
  bool EnGrupo(const RegistroTipo& r, const QString& tipoPersona) const;

  std::vector<RegistroTipo> tipos_;
  QString codigos_;  // ".010.020.030": each code after a point
  mutable std::int16_t ultimo_ = 0;
};

template <typename T>
const claTiposDePersona::RegistroTipo* claTiposDePersona::Busque(const T& tipo) const {
  ultimo_ = Indice(tipo);
  if (ultimo_ < 1 || ultimo_ > CantidadCodigos()) return nullptr;
  return &tipos_[static_cast<std::size_t>(ultimo_ - 1)];
}

template <typename T> QString claTiposDePersona::descripcion(const T& tipo) const {
  const RegistroTipo* r = Busque(tipo);
  return r ? r->descripcion : NoRegistrado(Texto(tipo));
}

template <typename T> QString claTiposDePersona::TipoPersona(const T& tipo) const {
  const RegistroTipo* r = Busque(tipo);
  return r ? r->tipoPersona : NoRegistrado(Texto(tipo));
}

template <typename T> QString claTiposDePersona::formato(const T& tipo) const {
  const RegistroTipo* r = Busque(tipo);
  return r ? r->formato : NoRegistrado(Texto(tipo));
}

template <typename T> bool claTiposDePersona::EsLocal(const T& tipo) const {
  const RegistroTipo* r = Busque(tipo);
  return r && r->nacionalidad == QLatin1String("L");
}

template <typename T> bool claTiposDePersona::Usable(const T& tipo) const {
  const RegistroTipo* r = Busque(tipo);
  return r && r->usable;
}

template <typename T> std::int16_t claTiposDePersona::Minimo(const T& tipo) const {
  const RegistroTipo* r = Busque(tipo);
  return r ? r->minimo : static_cast<std::int16_t>(-1);
}

template <typename T> std::int16_t claTiposDePersona::Maximo(const T& tipo) const {
  const RegistroTipo* r = Busque(tipo);
  return r ? r->maximo : static_cast<std::int16_t>(-1);
}

template <typename T>
QString claTiposDePersona::IdentificacionConFormato(const T& tipo, const QString& numero) const {
  const RegistroTipo* r = Busque(tipo);
  return r ? ApliqueFormato(r->formato, numero) : NoRegistrado(Texto(tipo));
}

template <typename T>
void claTiposDePersona::IdentificacionConFormato(const T& tipo, QStringView numero, QString& destino) const {
  if (const RegistroTipo* r = Busque(tipo))
    ApliqueFormato(r->formato, numero, destino);
  else
    destino = NoRegistrado(Texto(tipo));
}
