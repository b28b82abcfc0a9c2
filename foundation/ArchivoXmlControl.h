// The XML files an outside receiver loads with control totals: the regulator's balance and
// movement files and the trust's repo-position and contribution files share one envelope, a root
// holding crc1, crc2, crc3, entity "501", module "04" and then one element per record. The
// document is built whole in memory and written in one step under a temporary name, so a failure
// leaves any older file as it was and never a half-written one.
#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

#include "foundation/NumeroDecimal.h"

struct NodoXml {
  QString nombre;
  QString texto;
  std::vector<NodoXml> hijos;

  // Appends a child with its text and answers it.
  NodoXml& Agregue(const QString& nombreHijo, const QString& textoHijo = QString());
};

class ArchivoXmlControl {
 public:
  explicit ArchivoXmlControl(QString raiz);

  NodoXml& AgregueRegistro(const QString& nombre);
  void FijeControles(const QString& crc1, const QString& crc2, const QString& crc3);

  // UTF-8, the declaration first, no indentation; characters XML 1.0 cannot carry are dropped.
  QByteArray Documento() const;
  // Writes the document to `ruta`; throws ErrorInforme when the file cannot be written.
  void Guarde(const QString& ruta) const;

  // The save chooser of such a file in the reports' folder; it does not ask about replacing a
  // file, which the writer asks itself. Empty when the user cancels.
  static QString EscojaArchivo(const QString& titulo, const QString& nombre);
  // True when no file is there or the user agrees to replace it ("Saldos Diarios").
  static bool ConfirmeSobreescritura(const QString& ruta);
  // A control total in the general form: up to 15 significant digits, no trailing zeros, no
  // point for whole values, from 1E+15 on in exponent form (1.5E+15).
  static QString FormaGeneral(const ModUtil::NumeroDecimal& numero);
  // The count box of a file written: the count and " registros transferidos exitosamente".
  static void AviseRegistros(int cantidad);

 private:
  NodoXml raiz_;
  QString crc1_, crc2_, crc3_;
};
