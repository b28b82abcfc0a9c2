-- Demo data of settlement: retention on repurchases and debit and credit notes.

-- Motives of the notes.
insert into liquid..LIMOTINO (cod_mot, des_mot) values ('001', 'RETENCION SOBRE RENDIMIENTO')
insert into liquid..LIMOTINO (cod_mot, des_mot) values ('002', 'COMISION DE CUSTODIA')
insert into liquid..LIMOTINO (cod_mot, des_mot) values ('003', 'PREMIO DE PRESTAMO DE VALORES')

-- Debit and credit notes and their lines.
insert into liquid..LINOTAS (consec_nota, num_nota, fec_nota, ind_deb_cre, cod_mone, nemo_pue, observa, ind_imp) values (1, 5000, '20261214', 'D', '01', 'ALDEB', 'NOTA DE DEMOSTRACION', 'S')
insert into liquid..LINOTAS (consec_nota, num_nota, fec_nota, ind_deb_cre, cod_mone, nemo_pue, observa, ind_imp) values (2, 5001, '20261213', 'D', '01', 'BOREA', 'NOTA DE DEMOSTRACION', 'N')
insert into liquid..LINOTAS (consec_nota, num_nota, fec_nota, ind_deb_cre, cod_mone, nemo_pue, observa, ind_imp) values (3, 5002, '20261212', 'C', '01', 'ALDEB', 'NOTA DE DEMOSTRACION', 'N')
insert into liquid..LIDENOTA (consec, consec_nota, num_ope, fec_ope, cod_mot, monto) values (1, 1, '0002612000', '20261204', '001', 12500.00)
insert into liquid..LIDENOTA (consec, consec_nota, num_ope, fec_ope, cod_mot, monto) values (1, 2, '0002612003', '20261203', '002', 13500.00)
insert into liquid..LIDENOTA (consec, consec_nota, num_ope, fec_ope, cod_mot, monto) values (1, 3, '0002612006', '20261202', '003', 14500.00)
-- The demo day's notes to print: both brokers, debit and credit, colones and dollars, printed and
-- not; one with an observation, one of nine lines (one without an operation date, 01/01/2000),
-- and four short notes of one post.
insert into liquid..LINOTAS (consec_nota, num_nota, fec_nota, ind_deb_cre, cod_mone, nemo_pue, observa, ind_imp) values (10, 5010, '20261214', 'D', '01', 'ALDEB', 'PREMIO DEL PRESTAMO DE VALORES DE DICIEMBRE', 'N')
insert into liquid..LINOTAS (consec_nota, num_nota, fec_nota, ind_deb_cre, cod_mone, nemo_pue, observa, ind_imp) values (11, 5011, '20261214', 'C', '02', 'ALDEB', null, 'N')
insert into liquid..LINOTAS (consec_nota, num_nota, fec_nota, ind_deb_cre, cod_mone, nemo_pue, observa, ind_imp) values (12, 5012, '20261214', 'D', '01', 'BOREA', null, 'N')
insert into liquid..LINOTAS (consec_nota, num_nota, fec_nota, ind_deb_cre, cod_mone, nemo_pue, observa, ind_imp) values (13, 5013, '20261214', 'C', '01', 'BOREA', null, 'N')
insert into liquid..LINOTAS (consec_nota, num_nota, fec_nota, ind_deb_cre, cod_mone, nemo_pue, observa, ind_imp) values (14, 5014, '20261214', 'D', '02', 'BOREA', null, 'N')
insert into liquid..LINOTAS (consec_nota, num_nota, fec_nota, ind_deb_cre, cod_mone, nemo_pue, observa, ind_imp) values (15, 5015, '20261214', 'C', '02', 'BOREA', null, 'N')
insert into liquid..LINOTAS (consec_nota, num_nota, fec_nota, ind_deb_cre, cod_mone, nemo_pue, observa, ind_imp) values (16, 5016, '20261214', 'C', '01', 'BOREA', 'NOTA YA IMPRESA', 'S')
insert into liquid..LIDENOTA (consec, consec_nota, num_ope, fec_ope, cod_mot, monto) values (1, 10, '0000012345', '20261129', '003', 1850.00)
insert into liquid..LIDENOTA (consec, consec_nota, num_ope, fec_ope, cod_mot, monto) values (1, 11, '0002612011', '20261201', '002', 100.01)
insert into liquid..LIDENOTA (consec, consec_nota, num_ope, fec_ope, cod_mot, monto) values (2, 11, '0002612012', '20261202', '003', 200.02)
insert into liquid..LIDENOTA (consec, consec_nota, num_ope, fec_ope, cod_mot, monto) values (3, 11, '0002612013', '20261203', '001', 300.03)
insert into liquid..LIDENOTA (consec, consec_nota, num_ope, fec_ope, cod_mot, monto) values (4, 11, '0002612014', '20261204', '002', 400.04)
insert into liquid..LIDENOTA (consec, consec_nota, num_ope, fec_ope, cod_mot, monto) values (5, 11, '0002612015', '20000101', '003', 500.05)
insert into liquid..LIDENOTA (consec, consec_nota, num_ope, fec_ope, cod_mot, monto) values (6, 11, '0002612016', '20261206', '001', 600.06)
insert into liquid..LIDENOTA (consec, consec_nota, num_ope, fec_ope, cod_mot, monto) values (7, 11, '0002612017', '20261207', '002', 700.07)
insert into liquid..LIDENOTA (consec, consec_nota, num_ope, fec_ope, cod_mot, monto) values (8, 11, '0002612018', '20261208', '003', 800.08)
insert into liquid..LIDENOTA (consec, consec_nota, num_ope, fec_ope, cod_mot, monto) values (9, 11, '0002612019', '20261209', '001', 900.09)
insert into liquid..LIDENOTA (consec, consec_nota, num_ope, fec_ope, cod_mot, monto) values (1, 12, '0002612050', '20261210', '002', 2500.00)
insert into liquid..LIDENOTA (consec, consec_nota, num_ope, fec_ope, cod_mot, monto) values (1, 13, '0002612050', '20261210', '002', 21000.00)
insert into liquid..LIDENOTA (consec, consec_nota, num_ope, fec_ope, cod_mot, monto) values (1, 14, '0002612050', '20261210', '002', 999.50)
insert into liquid..LIDENOTA (consec, consec_nota, num_ope, fec_ope, cod_mot, monto) values (1, 15, '0002612050', '20261210', '002', 1001001.00)
insert into liquid..LIDENOTA (consec, consec_nota, num_ope, fec_ope, cod_mot, monto) values (1, 16, '0002612050', '20261210', '002', 75.25)

-- Retention of settled repurchases, current and earlier.
insert into liquid..LIRETREC (nemo_pue, nemo_suc, nemo_sis, num_ope, fec_liq, fec_ope, dias_reco, val_tran, rend_reco, imp_bru, pre_imp_bru, num_nota) values ('ALDEB', 'ALDEB', 'VORTA', '0002600100', '20261212', '20261112', 30, 800000.00, 5.2500, 3500.00, 280.00, 5000)
insert into liquid..LIRETREC (nemo_pue, nemo_suc, nemo_sis, num_ope, fec_liq, fec_ope, dias_reco, val_tran, rend_reco, imp_bru, pre_imp_bru, num_nota) values ('BOREA', 'BOREA', 'VORTA', '0002600101', '20261211', '20261111', 30, 800000.00, 5.2500, 3500.00, 280.00, 5001)
insert into liquid..LIRETREC (nemo_pue, nemo_suc, nemo_sis, num_ope, fec_liq, fec_ope, dias_reco, val_tran, rend_reco, imp_bru, pre_imp_bru, num_nota) values ('ALDEB', 'NORTE', 'VORTA', '0002600102', '20261210', '20261110', 30, 800000.00, 5.2500, 3500.00, 280.00, 5002)
insert into liquid..LIRETREC (nemo_pue, nemo_suc, nemo_sis, num_ope, fec_liq, fec_ope, dias_reco, val_tran, rend_reco, imp_bru, pre_imp_bru, num_nota) values ('ALDEB', 'ALDEB', 'MS', '0000012345', '20261214', '20261129', 15, 1234.50, 6.1000, 3.10, 3.05, 5003)
insert into liquid..LIRETREC (nemo_pue, nemo_suc, nemo_sis, num_ope, fec_liq, fec_ope, dias_reco, val_tran, rend_reco, imp_bru, pre_imp_bru, num_nota) values ('ALDEB', 'ALDEB', 'MS', '0002600103', '20261214', '20261114', 30, 500000.00, 5.7500, 2395.83, 2380.00, 5004)
insert into liquid..LIRETREC (nemo_pue, nemo_suc, nemo_sis, num_ope, fec_liq, fec_ope, dias_reco, val_tran, rend_reco, imp_bru, pre_imp_bru, num_nota) values ('BOREA', 'BOREA', 'MS', '0002600104', '20261214', '20261114', 30, 650000.00, 5.5000, 2979.17, 2960.00, 5005)
insert into liquid..LIRETREC_HIS (nemo_pue, nemo_suc, nemo_sis, num_ope, fec_liq, fec_ope, dias_reco, val_tran, rend_reco, imp_bru, pre_imp_bru, num_nota) values ('ALDEB', 'ALDEB', 'VORTA', '0002600150', '20261015', '20260915', 30, 800000.00, 5.2500, 3500.00, 280.00, null)
insert into liquid..LIRETREC_HIS (nemo_pue, nemo_suc, nemo_sis, num_ope, fec_liq, fec_ope, dias_reco, val_tran, rend_reco, imp_bru, pre_imp_bru, num_nota) values ('BOREA', 'BOREA', 'VORTA', '0002600151', '20261014', '20260914', 30, 800000.00, 5.2500, 3500.00, 280.00, null)
insert into liquid..LIRETREC_HIS (nemo_pue, nemo_suc, nemo_sis, num_ope, fec_liq, fec_ope, dias_reco, val_tran, rend_reco, imp_bru, pre_imp_bru, num_nota) values ('ALDEB', 'NORTE', 'VORTA', '0002600152', '20261013', '20260913', 30, 800000.00, 5.2500, 3500.00, 280.00, null)
insert into liquid..LIRETREC_HIS (nemo_pue, nemo_suc, nemo_sis, num_ope, fec_liq, fec_ope, dias_reco, val_tran, rend_reco, imp_bru, pre_imp_bru, num_nota) values ('ALDEB', 'ALDEB', 'VORTA', '0002600153', '20261214', '20261114', 30, 300000.00, 5.0000, 1250.00, 1240.00, null)
go
