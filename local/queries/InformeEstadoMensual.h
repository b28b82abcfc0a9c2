// The monthly statement's printed lines: rows in, lines out, grouped by custody
// place, custody, sub-custody and client account with facial-value totals by
// kind at each level and for the whole report. Amounts are exact decimals. The
// statement keeps its own heading lines, its own line counter and a page of 55
// lines; an overflow repeats the heading in the flow of lines, new printer
// pages come only with a place change, an account change when each account
// starts a page, and the end. The paper is given from outside, so tests read
// the lines without a printer.
#pragma once

#include <QString>
#include <QStringList>
#include <array>

#include "foundation/NumeroDecimal.h"

class InformeEstadoMensual {
 public:
  using Encabezados = std::array<QString, 10>;
  // Where the lines go.
  struct Papel {
    virtual ~Papel() = default;
    virtual void Linea(const QString &linea) = 0;
    // Writes the heading; returns the line counter it leaves (the lines it
    // wrote).
    virtual int Encabezado(const Encabezados &lineas) = 0;
    // A new printer page (nothing on the viewer).
    virtual void NuevaPagina() = 0;
  };
  // What the heading tells besides the place.
  struct Datos {
    QString depositante, sucursal, nombreDepositante;
    QString monedaItem;     // the currency item: name from character 5
    QString fechaServidor;  // YYYYMMDD, for today's cut-off
    bool corteHoy = true;
    QString mes, ano;             // the past month's boxes
    bool cortePorCuenta = false;  // each account starts a new page
  };

  static constexpr int kLargoPagina = 55;
  static constexpr int kAncho = 130;

  InformeEstadoMensual(const Datos &datos, Papel &papel);
  // `fila` holds columns 1 to 25 (index 0 is column 1); Inicie takes the first
  // row's keys.
  void Inicie(const QStringList &primera);
  void Agregue(const QStringList &fila);
  void Termine();

  // Heading line 2 ("AL 15 DE MARZO DE 2022", "A SETIEMBRE DE 2021").
  static QString LineaFecha(const Datos &datos);

 private:
  enum Nivel { kCuenta, kSubcustodia, kCustodia, kLugar, kReporte, kNiveles };
  enum Clase { kTitulo, kCupon, kAmortizacion, kClases, kNinguna = kClases };
  using Totales = std::array<ModUtil::NumeroDecimal, kClases>;

  static Clase ClaseDe(const QStringList &fila);
  void LleneEncabezado();
  void Encabece();
  void Escriba(const QString &linea, bool cuente = true);
  void ReglaSiFalta();  // a rule unless the last line was one
  void DesbordeSimple();
  void DesbordeConTitulos();
  void DetecteCambios(const QStringList &fila);
  void CierreHasta(Nivel nivel);
  void TomeClaves(const QStringList &fila);
  void ReinicieBloque();
  void ImprimaBloque();
  void ImprimaTotalesLugar();
  void EncabezadoGrupo(const QStringList &fila);
  void Detalle(const QStringList &fila);
  bool UltimaEsRegla() const;

  Datos datos_;
  Papel &papel_;
  Encabezados enc_;
  int lineas_ = 0;
  QString buffer_;
  bool primeraDeGrupo_ = true;
  QString lugar_, custodia_, subcustodia_, cuenta_, subcuenta_;
  std::array<Totales, kNiveles> totales_;
  std::array<QString, 4> bloque_;
};
