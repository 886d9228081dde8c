#!/usr/bin/python3
"""Checks of damage.py on small files of each asset format."""
import os
import tempfile
import unittest

import damage


class DamageTest(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.addCleanup(self.dir.cleanup)

    def write(self, name, data):
        path = os.path.join(self.dir.name, name)
        with open(path, 'wb') as f:
            f.write(data)
        return path

    def read(self, path):
        with open(path, 'rb') as f:
            return f.read()

    def test_each_kind_on_each_format(self):
        data = bytes(range(200))
        cases = [  # kind, name, expected contents
            ('empty', 'a.png', b''),
            ('half', 'a.wav', data[:100]),
            ('header', 'a.png', data[:20]),
            ('header', 'a.gif', data[:10]),
            ('header', 'a.wav', data[:30]),
        ]
        for kind, name, expected in cases:
            with self.subTest(kind=kind, name=name):
                path = self.write(name, data)
                damage.damage(path, kind)
                self.assertEqual(self.read(path), expected)

    def test_missing_removes_the_file(self):
        path = self.write('a.gif', b'GIF89a')
        damage.damage(path, 'missing')
        self.assertFalse(os.path.exists(path))

    def test_random_keeps_the_size_and_repeats_for_the_same_name(self):
        data = b'\x89PNG' + bytes(300)
        first = self.write('Ship.png', data)
        damage.damage(first, 'random')
        again = self.read(first)
        self.assertEqual(len(again), len(data))
        self.assertNotEqual(again, data)
        os.mkdir(os.path.join(self.dir.name, 'other'))
        second = self.write('other/Ship.png', data)
        damage.damage(second, 'random')
        self.assertEqual(self.read(second), again)
        third = self.write('Logo.png', data)
        damage.damage(third, 'random')
        self.assertNotEqual(self.read(third), again)

    def test_an_unknown_kind_leaves_the_file_alone(self):
        path = self.write('a.png', b'abc')
        with self.assertRaises(ValueError):
            damage.damage(path, 'shredded')
        self.assertEqual(self.read(path), b'abc')


if __name__ == '__main__':
    unittest.main()
