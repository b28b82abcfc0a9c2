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

-- Retention of settled repurchases, current and earlier.
insert into liquid..LIRETREC (nemo_pue, nemo_suc, nemo_sis, num_ope, fec_liq, fec_ope, dias_reco, val_tran, rend_reco, imp_bru, pre_imp_bru, num_nota) values ('ALDEB', 'ALDEB', 'VORTA', '0002600100', '20261212', '20261112', 30, 800000.00, 5.2500, 3500.00, 280.00, 5000)
insert into liquid..LIRETREC (nemo_pue, nemo_suc, nemo_sis, num_ope, fec_liq, fec_ope, dias_reco, val_tran, rend_reco, imp_bru, pre_imp_bru, num_nota) values ('BOREA', 'BOREA', 'VORTA', '0002600101', '20261211', '20261111', 30, 800000.00, 5.2500, 3500.00, 280.00, 5001)
insert into liquid..LIRETREC (nemo_pue, nemo_suc, nemo_sis, num_ope, fec_liq, fec_ope, dias_reco, val_tran, rend_reco, imp_bru, pre_imp_bru, num_nota) values ('ALDEB', 'NORTE', 'VORTA', '0002600102', '20261210', '20261110', 30, 800000.00, 5.2500, 3500.00, 280.00, 5002)
insert into liquid..LIRETREC_HIS (nemo_pue, nemo_suc, nemo_sis, num_ope, fec_liq, fec_ope, dias_reco, val_tran, rend_reco, imp_bru, pre_imp_bru, num_nota) values ('ALDEB', 'ALDEB', 'VORTA', '0002600150', '20261015', '20260915', 30, 800000.00, 5.2500, 3500.00, 280.00, null)
insert into liquid..LIRETREC_HIS (nemo_pue, nemo_suc, nemo_sis, num_ope, fec_liq, fec_ope, dias_reco, val_tran, rend_reco, imp_bru, pre_imp_bru, num_nota) values ('BOREA', 'BOREA', 'VORTA', '0002600151', '20261014', '20260914', 30, 800000.00, 5.2500, 3500.00, 280.00, null)
insert into liquid..LIRETREC_HIS (nemo_pue, nemo_suc, nemo_sis, num_ope, fec_liq, fec_ope, dias_reco, val_tran, rend_reco, imp_bru, pre_imp_bru, num_nota) values ('ALDEB', 'NORTE', 'VORTA', '0002600152', '20261013', '20260913', 30, 800000.00, 5.2500, 3500.00, 280.00, null)
go
